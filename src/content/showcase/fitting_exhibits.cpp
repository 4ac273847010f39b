/*
 * Shows components that fit things to the window, so resizing it is what changes the cards. The
 * first three exhibits work against a ModelScreen, a camera whose view is scaled down to the card,
 * with a pane behind the piece that is resized each frame to show that view. The others are given
 * no camera and need no model.
 */
#include "content/showcase/exhibit.h"
#include "platform/physics2d.h"
#include "screens/fitting/canvas_helper.h"
#include "screens/fitting/fit_to_screen.h"
#include "screens/fitting/limit_rect_size.h"
#include "screens/fitting/orientation.h"

namespace zorva::content {
namespace {

using namespace theme;

/// A camera that draws nothing and sees no more than the card, under a picture of what it sees: a small
/// model of the window.
Camera& ModelScreen(const Stand& stand) {
  // In world units: it makes 220 canvas units, within the window's 262. At 16:9 the pane is about
  // 3.9 units wide, within its 4.6.
  constexpr float kHeight = 2.2f;
  auto& camera = stand.world.AddChild("ModelCamera", -kForward).Add<Camera>();
  camera.orthographicSize = kHeight / 2;
  camera.SetEnabled(false);

  SpriteRenderer& glass = stand.Show(art::Rounded());
  glass.sprite.pixelsPerUnit = 500;
  glass.color = kMist;
  glass.sortingOrder = -1;
  EachFrame(stand.world, [&glass] { glass.size = Vec2(Display::Aspect(), 1) * kHeight; });
  return camera;
}

template <class Fitter>
void Fitted(const Stand& stand, Sprite sprite) {
  // Show gets a copy, since the sprite's size is still needed for the collider.
  SceneObject& object = stand.Show(sprite).Object();
  object.Add<BoxCollider2D>(sprite.LocalRect().size);
  auto& fitter = object.Add<Fitter>();
  fitter.theCamera = ModelScreen(stand);
  fitter.maxScaling = 2;
}

void Stuck(const Stand& stand) {
  Sprite piece = art::Player();
  // Moves the pivot near the picture's foot, on a local copy, so the object's position lies close
  // to its lower edge.
  piece.pivot.y = 0.09f;
  stand.Show(piece, 0.5f).Object().Add<WuxStickToBottom>().targetCamera = ModelScreen(stand);
}

void Switched(const Stand& stand) {
  for (const char* name : {"Portrait", "Landscape"}) {
    auto& words = stand.world.AddChild(name).Add<TextMesh>();
    words.text = name;
    words.style.size = 0.6f;
    words.color = kGold;
  }
  // Gets no reference to the two words, so it has only their names and their place below its
  // object to go by.
  stand.world.Add<AspectRatioSwitcher>();
}

void Limited(const Stand& stand) {
  auto& limits = Fill(Box(stand.canvas, "Limited", Vec2(0)), kGold, kSpaceS).Object().Add<LimitRectSize>();
  limits.landscape = true;
  limits.matchWidthHeight = 1;
  limits.minWidth = 140;
  limits.maxWidth = 320;
  // Equal limits fix the height, so only the width can vary, from 140 to 320.
  limits.minHeight = limits.maxHeight = 220;
}

void Measured(const Stand& stand) {
  Text& size = Line(stand.canvas, "", Stand::kSize, kTextBody, kGold);
  EachFrame(size.Object(), [&size] {
    const Vec2 canvas = CanvasHelper::SafeAreaSize();
    size.text = fmt::format("{:.0f} x {:.0f}", canvas.x, canvas.y);
  });
}

}  // namespace

GalleryPage FittingPage() {
  return {"Resize the window",
          {{"FitToScreen", "As large as fits",
            [](const Stand& stand) { Fitted<FitToScreen>(stand, art::Player()); }},
           {"FitWidthToScreen", "As wide as the view",
            [](const Stand& stand) { Fitted<FitWidthToScreen>(stand, art::Logo()); }},
           {"WuxStickToBottom", "Keeps to the bottom edge", Stuck},
           {"AspectRatioSwitcher", "One child for each way up", Switched},
           {"LimitRectSize", "The window's shape, limited", Limited},
           {"CanvasHelper", "The safe area in canvas units", Measured}}};
}

}  // namespace zorva::content
