/*
 * Builds the sprites, text, colliders and particles of the older screens, and fits the camera to
 * their page. The small builders make up the larger ones: a raised face is two plates, and a badge
 * is a plate with words. Each renderer made here passes through `InFront`, which numbers it from
 * one shared counter, so the order of the calls decides what covers what. Two components go on
 * working after the build: one refits the camera when the window changes, the other fades and
 * blocks pages as their plane moves.
 */
#include "content/older/kit/scenery.h"

#include <cmath>
#include <limits>

#include "content/theme.h"
#include "foundation/util.h"
#include "platform/physics3d.h"
#include "screens/fitting/screen_size_watch.h"

namespace zorva::content::older {
namespace {

constexpr float kLip = 0.1f;
constexpr float kColliderDepth = 0.02f;
constexpr float kBadgeOpacity = 0.8f;
constexpr float kGaugeHeight = 0.3f;
constexpr float kGaugeRim = 0.08f;
/// The property by which a renderer's colour is multiplied.
constexpr std::string_view kTint = "_Color";
/// A page that shows less than this of itself no longer takes the pointer.
constexpr float kTappableShare = 0.5f;

int& renderersBuilt = PerRun(0);

// Counts up before it assigns, so each renderer gets a higher order than all that were numbered
// before it. A renderer added without this call has no place in that sequence.
template <class T>
T& InFront(T& renderer) {
  renderer.sortingOrder = ++renderersBuilt;
  return renderer;
}

/// Widens the camera's view on a window that is narrower than the page.
class PageView : public Component, private ScreenSizeWatch {
 public:
  // The orthographic size is half the height of the view. For a page of 10 by 20, a window of
  // aspect 0.4 needs a height of 10 / 0.4 = 25, so the size is 12.5; from aspect 0.5 upwards the
  // page's height decides, and it stays 10. Recording the screen size here keeps `OnFrame` from
  // fitting again until the next change.
  void Fit() {
    GetComponent<Camera>()->orthographicSize = std::max(kPage.y, kPage.x / Display::Aspect()) / 2;
    RecordScreenSize();
  }

 private:
  void OnFrame() override {
    if (ScreenSizeChanged()) Fit();
  }
};

/// Shows the pages of a sideways plane in the page's column alone: a page fades as it slides out of it, so
/// that in a wide window the neighbours at rest beside the column are neither drawn nor tapped.
class PagesInColumn : public Component {
 private:
  void OnLateFrame() override {
    const float planeX = Object().Position().x;
    // A plane at rest costs nothing more than this test. It also means that a child added while
    // the plane rests is not faded or blocked until the plane moves.
    if (planeX == lastPlaneX_) return;
    lastPlaneX_ = planeX;
    for (SceneObject* child : Object().ChildList()) {
      const float page = std::round(child->LocalPosition().x / kPage.x);
      // The share falls evenly with the distance from the middle. With the plane a quarter of a
      // page to the left, page 0 shows 0.75 and page 1 shows 0.25, so only page 0 takes the
      // pointer; exactly halfway, neither does.
      const float shown = Clamp01(1 - std::abs(planeX + page * kPage.x) / kPage.x);
      // Inactive parts are included, so that one switched on later already has its page's tint. A
      // page in full view loses the tint entirely and is drawn in its own colours.
      for (const Ref<Renderer>& renderer : child->GetComponentsInChildren<Renderer>(Inactive::Include)) {
        auto& colors = renderer->properties.colors;
        if (shown < 1) {
          colors.insert_or_assign(std::string(kTint), kWhite.WithAlpha(shown));
        } else if (const auto tint = colors.find(kTint); tint != colors.end()) {
          colors.erase(tint);
        }
      }
      // This sets every collider below the page, so one that was switched off for another reason
      // comes back on when its page does.
      for (const Ref<Collider>& collider : child->GetComponentsInChildren<Collider>(Inactive::Include)) {
        collider->SetEnabled(shown > kTappableShare);
      }
    }
  }

  // NaN equals nothing, not even itself, so the first late frame always does the work, wherever
  // the plane stands.
  float lastPlaneX_ = std::numeric_limits<float>::quiet_NaN();
};

ParticleSystem& Particles(SceneObject& object, Sprite sprite) {
  auto& particles = InFront(object.Add<ParticleSystem>());
  particles.sprite = std::move(sprite);
  particles.playOnActivate = false;
  particles.drag = 2;
  return particles;
}

}  // namespace

void ShowWholePage(Camera& camera) {
  camera.Object().Add<PageView>().Fit();
  camera.Object().Add<Util>();
}

void KeepPagesInColumn(SceneObject& plane) { plane.Add<PagesInColumn>(); }

Camera& Stage(art::Sky sky) {
  Camera& camera = theme::MainCamera();
  ShowWholePage(camera);
  theme::Sky(camera, sky);
  return camera;
}

SceneObject& Root(std::string name, Vec3 position) {
  auto& object = SceneObject::Create(std::move(name));
  object.SetPosition(position);
  return object;
}

SceneObject& Group(SceneObject& parent, std::string name, Vec2 at) {
  return parent.AddChild(std::move(name), Vec3(at, 0));
}

SceneObject& Solid(SceneObject& object, Vec2 size) {
  object.Add<BoxCollider>(Vec3(size, kColliderDepth));
  return object;
}

// Scales by pixel density and leaves the object's own scale alone: a sprite 128 pixels wide at a
// width of 2 gets 64 pixels per unit, and its height follows in proportion. The width must not be
// zero.
SpriteRenderer& Paint(SceneObject& object, Sprite sprite, float width, Color color) {
  sprite.pixelsPerUnit = sprite.rect.size.x / width;
  return InFront(object.Add<SpriteRenderer>(std::move(sprite), color));
}

// The child's name matters to callers that look it up, as the toggles of the options dialog do.
SpriteRenderer& Symbol(SceneObject& parent, Icon icon, Vec2 at, float size, Color color) {
  return Paint(Group(parent, "Icon", at), art::Glyph(icon), size, color);
}

SpriteRenderer& PlayerPiece(SceneObject& parent, Vec2 at, art::Mood mood, float scale) {
  auto& piece = Group(parent, "Player", at);
  piece.SetLocalScale({scale, scale, 1});
  return InFront(piece.Add<SpriteRenderer>(art::Player(mood)));
}

SceneObject& Goal(SceneObject& parent, float topY) {
  auto& base = Group(parent, "Base", {0, topY - art::kBaseSize.y / 2});
  InFront(base.Add<SpriteRenderer>(art::Base()));
  return base;
}

SpriteRenderer& Plate(SceneObject& parent, std::string name, Rect area, Color color, float radius) {
  auto& plate =
      InFront(Group(parent, std::move(name), area.Center()).Add<SpriteRenderer>(art::Rounded(), color));
  // The density sets the corners and the size sets the extent, each on its own: a corner of 32
  // pixels at a radius of 0.4 needs 80 pixels per unit. The radius must be above zero.
  plate.sprite.pixelsPerUnit = art::kRoundedRadius / radius;
  plate.size = area.size;
  return plate;
}

// The side is built first and sits 0.1 lower, so the face hides all but a strip along the bottom.
// That strip reaches below the given area.
SceneObject& Raised(SceneObject& parent, std::string name, Rect area, Color color, float radius) {
  auto& object = Group(parent, std::move(name), area.Center());
  Plate(object, "Side", Rect::Around({0, -kLip}, area.size), theme::Shade(color), radius);
  Plate(object, "Face", Rect::Around({0, 0}, area.size), color, radius);
  return object;
}

TextMesh& Words(SceneObject& parent, std::string name, std::string text, Vec2 at, float size, Color color) {
  auto& words = InFront(Group(parent, std::move(name), at).Add<TextMesh>());
  words.text = std::move(text);
  words.style.size = size;
  words.color = color;
  return words;
}

SceneObject& Badge(SceneObject& parent, std::string name, std::string text, Vec2 at, float size) {
  auto& badge = Group(parent, std::move(name), at);
  // Measured before the text is moved away below. At size 0.5 the pill is 0.7 wider and 0.3 higher
  // than the words, and it keeps that size if they change.
  const Vec2 pill = MeasureText(text, {.size = size}) + Vec2(1.4f, 0.6f) * size;
  Plate(badge, "Pill", Rect::Around({0, 0}, pill), kInk.WithAlpha(kBadgeOpacity), std::min(pill.y / 2, size));
  Words(badge, "Text", std::move(text), {0, 0}, size, kPaper);
  return badge;
}

SceneObject& GaugeTrack(SceneObject& parent, std::string name, Vec2 at, float width) {
  auto& gauge = Group(parent, std::move(name), at);
  const Vec2 size{width, kGaugeHeight};
  // The rim is added to the radius too, 0.15 + 0.08, so that the track's round ends run parallel
  // to the bar's.
  Plate(gauge, "Track", Rect::Around({0, 0}, size + 2 * kGaugeRim), kSlate, kGaugeHeight / 2 + kGaugeRim);
  // With the pivot at its left edge, the bar is placed by that edge: at width 4 it starts at -2
  // and reaches 2, and scaling it in x leaves the left end where it is.
  Plate(gauge, "Bar", Rect::Around({-width / 2, 0}, size), kWhite, kGaugeHeight / 2).sprite.pivot.x = 0;
  return gauge;
}

ParticleSystem& Sparks(SceneObject& parent) {
  ParticleSystem& sparks = Particles(Group(parent, "Sparks"), art::Spark());
  sparks.palette = {kGold, kPaper};
  sparks.burst = 18;
  sparks.speed = {2.5f, 6};
  sparks.lifetime = {0.5f, 1};
  sparks.size = {0.25f, 0.55f};
  sparks.endScale = 0.2f;
  return sparks;
}

ParticleSystem& Confetti(SceneObject& parent, std::string name, Vec2 at) {
  ParticleSystem& paper = Particles(Group(parent, std::move(name), at), art::Confetti());
  paper.palette = {kPieceColors.begin(), kPieceColors.end()};
  paper.burst = 70;
  // The paper flies up in a wide fan, and the gravity below brings it down again.
  paper.direction = {10, 170};
  paper.speed = {4, 14};
  paper.gravity = {0, -7};
  paper.lifetime = {1.6f, 2.6f};
  paper.size = {0.24f, 0.42f};
  paper.angle = {0, 360};
  paper.spin = {-420, 420};
  return paper;
}

}  // namespace zorva::content::older
