/*
 * Puts the strip scene together: the main camera and sky, the course, the runner with its touch
 * pad and firefly, and last the canvas with its badge, toggles and goal dialog. The order counts,
 * since the camera must have its first place before its followers start, and the runner must exist
 * before the camera's target and the dialog can refer to it. The pad is a small scene of its own,
 * far below the course, which a second camera draws over the first. Toggles pick which follower
 * moves the camera.
 */
#include "content/samples/sample_parts.h"
#include "content/samples/sample_scenes.h"
#include "content/samples/strip/hopper.h"
#include "content/samples/strip/landscape.h"
#include "legacy/sidescroller/camera_follow.h"
#include "platform/device.h"
#include "platform/physics3d.h"
#include "tower/play/tags.h"

namespace zorva::content {
namespace {

using namespace samples;
using namespace theme;

constexpr float kViewHalfHeight = 9;
/// The runner's follower keeps the x of this, and 2 less than the y.
constexpr Vec2 kCameraLead{1, 2 + Hopper::kRadius};

constexpr int kPadLayer = 5;
/// Far under the course, whose colliders would catch the pad's rays.
constexpr float kPadY = -200;
// In units of the pad's own camera, not of the course.
constexpr float kPadButtonSize = 5.8f;
/// The least that the pad's camera shows: room for three buttons side by side.
constexpr Vec2 kPadView{30, 54};

constexpr Vec2 kChoiceSize{200, kTouchSize};

/// Keeps the pad in the corners of a window of any shape.
class PadFitter : public Component {
 private:
  // The orthographic size is half the height shown. At an aspect of 16:9 the height of 54 wins and
  // gives 27; at 1:2 the width needs 30 / 0.5 = 60 and gives 30. The keys are placed after this
  // because the corners depend on it, and each frame because the window may change shape.
  void OnLateFrame() override {
    GetComponent<Camera>()->orthographicSize = std::max(kPadView.y, kPadView.x / Display::Aspect()) / 2;
    Object().GetComponentInChildren<TouchControl>()->PlaceButtons();
  }
};

/// Leaves the camera to one of its followers, and to the same one after a fall.
class FollowerSwitch : public Component {
 public:
  // A toggle and its follower share an index, which is also what is remembered as chosen. The list
  // must be filled before OnStart, since Choose throws when the index isn't in it.
  std::vector<std::pair<Ref<Toggle>, Ref<Component>>> choices;

  // Enables one follower and disables the others, so that two never pull at the camera together.
  // The toggle is set without notice because its listener calls Choose and plays a click.
  void Choose(size_t index) {
    chosen = index;
    for (size_t i = 0; i < choices.size(); ++i) choices[i].second->SetEnabled(i == chosen);
    choices.at(chosen).first->SetIsOnWithoutNotify(true);
  }

 private:
  // By now every follower has taken its measure from the camera's first place.
  void OnStart() override { Choose(chosen); }

  // Static, so that the switch made when the scene loads again finds the earlier choice. The first
  // run starts with index 0, "Centre".
  static inline auto& chosen = PerRun<size_t>(0);
};

SceneObject& PadKey(SceneObject& pad, std::string name, Icon icon) {
  auto& key = pad.AddChild(std::move(name));
  key.Add<SpriteRenderer>(art::Disc(), kPaper.WithAlpha(0.92f)).size = Vec2(kPadButtonSize);
  // One unit larger than the disc, so a touch just beside the key still counts.
  key.Add<BoxCollider>(Vec3(kPadButtonSize + 1, kPadButtonSize + 1, 1));
  key.Add<PadButton>();
  auto& glyph = key.AddChild("Icon").Add<SpriteRenderer>(art::Glyph(icon), kInk);
  glyph.size = Vec2(kPadButtonSize * 0.6f);
  glyph.sortingOrder = 1;
  return key;
}

TouchControl& Pad() {
  auto& view = SceneObject::Create("GUICamera");
  view.layer = kPadLayer;
  // The camera stands 10 back and the pad hangs 10 in front of it, which puts the keys at z 0.
  view.SetPosition({0, kPadY, -10});
  auto& camera = view.Add<Camera>();
  camera.depth = 1;
  // Drawn after the main camera and without clearing, so the course stays visible behind the keys.
  camera.clearsScreen = false;
  camera.cullingMask = LayerMask::Of(kPadLayer);
  view.Add<PadFitter>();

  // Must be below the camera's object, because PadFitter looks for the TouchControl among its
  // children.
  auto& object = view.AddChild("TouchPad", kForward * 10.0f);
  auto& pad = object.Add<TouchControl>();
  pad.moveSpeed = 6;
  pad.guiLeft = PadKey(object, "LeftButton", Icon::ChevronLeft);
  pad.guiRight = PadKey(object, "RightButton", Icon::ChevronRight);
  pad.guiJump = PadKey(object, "JumpButton", Icon::ChevronUp);
  pad.guiShoot = Hidden(PadKey(object, "ShootButton", Icon::Star));
  return pad;
}

Hopper& Runner() {
  auto& runner = SceneObject::Create("Runner");
  runner.tag = kPlayerTag;
  runner.SetPosition({kStripStart + Vec2(0, Hopper::kRadius), 0});
  auto& body = runner.Add<Rigidbody2D>();
  body.SetGravityScale(3);
  // A circle would roll along the ground and turn the face with it.
  body.SetFixedRotation(true);
  // Without friction it doesn't cling to the side of an island.
  runner.Add<CircleCollider2D>(Hopper::kRadius)
      .SetSharedMaterial(std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{.friction = 0}));

  // A child, so that shrinking the picture leaves the collider at its full radius.
  auto& face = runner.AddChild("Face");
  face.SetLocalScale(Vec3(0.88f));
  auto& hopper = runner.Add<Hopper>();
  hopper.face = face.Add<SpriteRenderer>(art::Player());
  hopper.face->sortingOrder = 1;
  hopper.sparkle = Spray("Sparkle", kGold);
  hopper.pad = Pad();
  return hopper;
}

void Firefly() {
  auto& firefly = SceneObject::Create("Firefly");
  firefly.Add<FollowPlayer>().offset = {-0.9f, 0.9f, 0};
  auto& trail = firefly.Add<ParticleSystem>();
  trail.sprite = art::Spark();
  trail.palette = {kGold, kPaper};
  // In world space the sparks stay where they were born, which draws a trail as the firefly moves
  // on. At 12 a second and at most 0.8 seconds each, about 10 are alive at once.
  trail.loop = trail.worldSpace = true;
  trail.rate = 12;
  trail.speed = {0.1f, 0.5f};
  trail.lifetime = {0.4f, 0.8f};
  trail.size = {0.25f, 0.45f};
  trail.endScale = 0.1f;
}

void FollowerChoices(SceneObject& screen, SceneObject& camera, SceneObject& runner) {
  auto& glide = camera.Add<CameraController>();
  glide.target = runner;
  const std::array<std::pair<const char*, Ref<Component>>, 3> followers{
      {{"Centre", camera.Add<CameraFollow>()}, {"Ahead", camera.Add<LibCameraFollow>()}, {"Glide", glide}}};

  auto& row = Pin(Row(screen, "Followers", kSpaceS), kTopRight, {kSpaceM, kSpaceM + kSpaceS});
  row.Add<ToggleGroup>();
  auto& chooser = row.Add<FollowerSwitch>();
  for (const auto& [name, follower] : followers) {
    Toggle& toggle = PointerOnly(Choice(row, name, kChoiceSize));
    Line(toggle.Object(), name, kChoiceSize, kTextSmall);
    // The index is taken before the pair is appended below, so it equals the place that the pair
    // will get: 0, 1, then 2.
    toggle.onValueChanged.Add(chooser, [&chooser, index = chooser.choices.size()](bool on) {
      // The toggle that is being switched off reports too, and must not choose its follower.
      if (!on) return;
      PlayClick();
      chooser.Choose(index);
    });
    chooser.choices.emplace_back(toggle, follower);
  }
}

SceneObject& GoalDialog(SceneObject& screen, Hopper& hopper) {
  auto& dialog = Dialog(screen, "GoalPanel", "");
  Picture(dialog, "Face", art::Player(art::Mood::Happy), Vec2(220));
  Heading(dialog, "Made it!");
  // Joins the same list as the badge on the screen, so both show one count.
  hopper.starTexts.emplace_back(Label(dialog, Icon::Star, ""));
  PrimaryButton(dialog, "RestartButton", {Icon::Retry, "Again"}, hopper, [] { Scenes::Load(kStripScene); });
  HomeButton(dialog);
  return dialog;
}

}  // namespace

void StripScene() {
  Camera& camera = MainCamera(kViewHalfHeight);
  // Moves to (8, 2.62): the start at (7, 0) plus the lead of (1, 2.62).
  camera.Object().Translate({kStripStart + kCameraLead, 0});
  Sky(camera, art::Sky::Morning);
  Course();
  Scenery();
  Hopper& hopper = Runner();
  Firefly();

  auto& screen = SampleScreen();
  FollowerChoices(screen, camera.Object(), hopper.Object());
  hopper.starTexts.emplace_back(Pin(Badge(screen, Icon::Star, ""), kTop, Vec2(kButtonHeight + 2 * kSpaceM)));
  Pin(Hint(screen, "Hop to the flag"), kBottom, Vec2(2 * kButtonHeight + kSpaceL));
  hopper.goalDialog = GoalDialog(screen, hopper);
}

}  // namespace zorva::content
