/*
 * Builds dialogs from a veil with a card over it, and moves them by small state machines. Each
 * state's pose function turns its progress from 0 to 1 into a call to `Pose`, which sets the
 * opacity, the blocking of the pointer and the card's scale together. `AnimatedDialog` assembles
 * the parts and `Animate` sets them moving. The public kinds differ in their controller and in
 * whether they start switched off.
 */
#include "content/theme/dialogs.h"

#include "content/theme/labels.h"
#include "platform/animator.h"
#include "platform/tween.h"

namespace zorva::theme {
namespace {

using When = AnimatorController::Transition::When;

constexpr float kEnterSeconds = 0.28f;
constexpr float kLeaveSeconds = 0.14f;
constexpr float kSmallestScale = 0.86f;
constexpr float kVeilOpacity = 0.62f;
/// Far enough to reach the edges of any window from a screen's centred page.
constexpr float kVeilOverhang = 8000;

void Pose(SceneObject& dialog, float opacity, float growth, bool open) {
  // The group is used unchecked, so `Animate` must have added it before any pose runs.
  CanvasGroup& group = *dialog.GetComponent<CanvasGroup>();
  group.alpha = opacity;
  group.blocksRaycasts = open;
  // Only the content is scaled, so a dialog's veil fades without shrinking. The lerp is unclamped
  // to let the card overshoot: a growth of 1.1 gives 0.86 + 0.14 * 1.1, or about 1.01.
  ContentOf(dialog).SetLocalScale(Vec3(LerpUnclamped(kSmallestScale, 1.0f, growth)));
}

// A dialog that is switched on but unseen must not block, or its clear veil would swallow every
// click.
void PoseHidden(SceneObject& dialog, float) { Pose(dialog, 0, 0, false); }
// Halfway out, the opacity is 0.5 and the scale 0.93. The pointer is let through from the first
// moment of leaving.
void PoseLeaving(SceneObject& dialog, float t) { Pose(dialog, 1 - t, 1 - t, false); }
void PoseEntering(SceneObject& dialog, float t) {
  // The two curves differ because `OutBack` runs past 1, which suits the scale but not an opacity.
  Pose(dialog, Evaluate(Ease::OutCubic, t), Evaluate(Ease::OutBack, t), true);
}

AnimationClip Entering() { return {.name = "Enter", .length = kEnterSeconds, .pose = PoseEntering}; }

/// What makes a dialog come or go.
struct Cue {
  When when;
  std::string parameter;
};

// "Leave" can go straight back to "Enter", so a dialog called again while it is going does not
// have to reach "Hidden" first. The transitions find their states by name, so a renamed state must
// be renamed in them too.
AnimatorController ComingAndGoing(const Cue& enter, const Cue& leave) {
  return {.states = {{.name = "Hidden", .pose = PoseHidden},
                     Entering(),
                     {.name = "Leave", .length = kLeaveSeconds, .pose = PoseLeaving}},
          .transitions = {{"Hidden", "Enter", enter.when, enter.parameter},
                          {"Leave", "Enter", enter.when, enter.parameter},
                          {"Enter", "Leave", leave.when, leave.parameter},
                          {"Leave", "Hidden", When::ClipEnded}}};
}

AnimatorController OnTriggers() { return ComingAndGoing({When::Triggered, "On"}, {When::Triggered, "Off"}); }

AnimatorController WhileRunning() {
  return ComingAndGoing({When::BoolIsTrue, "Running"}, {When::BoolIsFalse, "Running"});
}

void Animate(SceneObject& object, AnimatorController controller) {
  object.Add<CanvasGroup>();
  // Posed by hand at once, so that nothing shows at full opacity before the animator's first step.
  PoseHidden(object, 0);
  object.Add<Animator>(std::make_shared<AnimatorController>(std::move(controller))).ignoreTimeScale = true;
}

SceneObject& AnimatedDialog(SceneObject& parent, std::string name, std::string title,
                            AnimatorController controller) {
  // The order matters: the veil comes before the card so that it lies beneath, and the slot comes
  // before the heading and `Animate`, which both work on the card through it.
  auto& dialog = Layer(parent, std::move(name));
  Veil(dialog, "Veil", kInk.WithAlpha(kVeilOpacity));
  // The page starts below the banner, so this puts the card nearer the middle of the window.
  auto& card = Nudge(Panel(dialog, "Card"), {0, kSpaceM});
  dialog.Add<ContentSlot>(card);
  if (!title.empty()) Heading(dialog, std::move(title));
  Animate(dialog, std::move(controller));
  return dialog;
}

}  // namespace

SceneObject& Dialog(SceneObject& parent, std::string name, std::string title) {
  // "Enter" is the only state, so there is no leaving motion: switching the dialog off removes it
  // at once.
  return Hidden(AnimatedDialog(parent, std::move(name), std::move(title), {.states = {Entering()}}));
}

SceneObject& OnOffDialog(SceneObject& parent, std::string name, std::string title) {
  return AnimatedDialog(parent, std::move(name), std::move(title), OnTriggers());
}

SceneObject& RunningDialog(SceneObject& parent, std::string name, std::string title) {
  return AnimatedDialog(parent, std::move(name), std::move(title), WhileRunning());
}

void ComeAndGoOnTriggers(SceneObject& panel) { Animate(panel, OnTriggers()); }

SceneObject& RunningVeil(SceneObject& parent, std::string name) {
  auto& veil = Veil(parent, std::move(name), kInk.WithAlpha(kVeilOpacity)).Object();
  Animate(veil, WhileRunning());
  return veil;
}

Image& Veil(SceneObject& parent, std::string name, Color color) {
  auto& veil = Layer(parent, std::move(name));
  // A negative inset grows the rectangle: over a parent 1000 wide the veil is 17000 wide.
  RectOf(veil).Stretch(Vec2(-kVeilOverhang));
  auto& image = veil.Add<Image>(Sprite{}, color);
  image.raycastTarget = true;
  return image;
}

}  // namespace zorva::theme
