/*
 * Turns arrows and submits into focus moves and presses, and lights the ring of the control that
 * ends up with the focus. A pointer press or the wheel drops the focus, and the next key settles
 * on a reachable control before it acts. A focus that was chosen or used stays while its control
 * can be reached; one that merely fell to a control is looked up again in each frame while the
 * focus shows. Controls that go out of reach enter a trail, through which the focus can return to
 * them.
 */
#include "platform/canvas/events/focus_navigator.h"

#include <utility>

#include "platform/canvas/events/focus_search.h"
#include "platform/input.h"
#include "platform/scene/callbacks.h"

namespace zorva {
namespace {

constexpr float kStickThreshold = 0.5f;
constexpr double kFirstRepeatSeconds = 0.4;
constexpr double kRepeatSeconds = 0.12;
/// The canvas units that an arrow scrolls where it finds no control.
constexpr float kArrowScrollStep = 240;

// A tie goes to the vertical axis: (0.6, -0.6) gives (0, -1), while (0.4, 0.3) stays under the
// threshold and gives no direction.
Vec2i StrongestDirection(Vec2 axes) {
  const Vec2 strength = glm::abs(axes);
  if (std::max(strength.x, strength.y) < kStickThreshold) return Vec2i(0);
  return strength.x > strength.y ? Vec2i(glm::sign(axes.x), 0) : Vec2i(0, glm::sign(axes.y));
}

}  // namespace

void FocusNavigator::Update() {
  if (Input::PointerDown() || Input::Wheel() != Vec2(0)) Hide();

  const Vec2i arrow = ReadArrow();
  const bool submits = Input::SubmitDown();
  // An arrow that brings back a hidden focus does not move it as well, unless no control took the
  // focus. A submit acts at once.
  const bool wasShown = isShown_;
  isShown_ = isShown_ || submits || arrow != Vec2i(0);
  if (!isShown_) return;

  KeepReachable();
  if (submits) {
    Submit();
  } else if (arrow != Vec2i(0) && (wasShown || !focused_)) {
    Move(arrow);
  }
  ShowRing();
}

void FocusNavigator::Choose(const Ref<Selectable>& control) {
  // The trail is for controls that were lost, so one that is left by choice must not draw the
  // focus back.
  std::erase(trail_, focused_);
  SetFocus(control);
  isChosen_ = bool(control);
  ShowRing();
}

// An arrow first held at 10.0 seconds counts then, again in the first frame from 10.4, and from
// there at least 0.12 seconds apart.
Vec2i FocusNavigator::ReadArrow() {
  const Vec2i arrow = StrongestDirection(Input::Axes());
  const bool isNew = std::exchange(heldArrow_, arrow) != arrow;
  const double now = FrameClock::RealSeconds();
  if (!isNew && now < nextRepeat_) return Vec2i(0);
  nextRepeat_ = now + (isNew ? kFirstRepeatSeconds : kRepeatSeconds);
  return arrow;
}

void FocusNavigator::Hide() {
  isShown_ = false;
  trail_.clear();
  Choose(nullptr);
}

void FocusNavigator::KeepReachable() {
  if (focused_ && CanFocus(*focused_)) {
    if (isChosen_) return;
  } else if (focused_ && std::ranges::find(trail_, focused_) == trail_.end()) {
    trail_.push_back(focused_);
  }
  isChosen_ = false;
  SetFocus(Fallback());
}

Ref<Selectable> FocusNavigator::Fallback() {
  // The search below dereferences its entries, so dead ones have to go first.
  std::erase(trail_, nullptr);
  // The earliest reachable entry wins. It stays in the trail, so an unchosen focus finds it again
  // in the next frame.
  const auto back = std::ranges::find_if(trail_, [](const auto& control) { return CanFocus(*control); });
  if (back == trail_.end()) return BestControl();

  // What had the focus after it belonged to dialogs that have closed, and they open afresh.
  trail_.erase(std::next(back), trail_.end());
  return trail_.back();
}

void FocusNavigator::Move(Vec2i direction) {
  if (const Ref<Selectable> control = focused_) {
    isChosen_ = true;
    bool usedByControl = false;
    Guarded(control.Get(), [&] { usedByControl = control->OnMove(direction); });
    // The handler may have destroyed the control, which the search for a neighbour dereferences.
    if (usedByControl || !control) return;
    if (const Ref<Selectable> next = Neighbor(*control, direction)) return Choose(next);
  }
  for (const Ref<ScrollView>& view : ExposedViews()) {
    if (view->ScrollBy(Vec2(direction) * kArrowScrollStep)) return;
  }
}

void FocusNavigator::Submit() {
  Selectable* control = focused_.Get();
  if (!control) return;
  isChosen_ = true;
  // This comes before the callback, after which the control may be gone.
  control->Flash();
  Guarded(control, [control] { control->OnSubmit(); });
}

void FocusNavigator::SetFocus(const Ref<Selectable>& control) {
  if (control == focused_) return;
  focused_ = control;
  const Ref<ScrollView> view = control ? ViewFollowing(*control) : nullptr;
  if (const auto* rect = view ? control->Object().As<RectTransform>() : nullptr) view->Reveal(*rect);
}

void FocusNavigator::ShowRing() {
  const Ref<SceneObject> ring = isShown_ && focused_ ? focused_->focusRing : nullptr;
  if (ring != litRing_) SetActive(std::exchange(litRing_, ring), false);
  SetActive(ring, true);
}

}  // namespace zorva
