/*
 * Searches the listening canvases for controls and scroll views, and decides where the focus can
 * go. A control is reachable when a probed point leads a press to it, or when it is scrolled out
 * of a following view that is itself exposed. The starting control is picked by priority and an
 * arrow's target by geometry. Both searches sort their candidates first and then take the first
 * one that passes the reach test, which may need many hit tests.
 */
#include "platform/canvas/events/focus_search.h"

#include <utility>

#include "platform/canvas/events/targets.h"
#include "platform/canvas/inherited.h"

namespace zorva {
namespace {

// How much a control's being out of line counts against it, next to its distance ahead: by the gap between
// the two rectangles, and by that between their centres.
constexpr float kGapWeight = 3;
constexpr float kOffCenterWeight = 0.1f;

// An object comes before its children, and the descent stops at those that are inactive or sorted
// apart.
template <class T>
void Gather(const SceneObject& object, std::vector<Ref<T>>& found) {
  if (T* component = Working<T>(object)) found.push_back(component);
  for (const SceneObject* child : object.ChildList()) {
    if (child->IsActive() && !IsSortedApart(*child)) Gather(*child, found);
  }
}

/// From the front canvas to the back one, and in hierarchy order within each.
template <class T>
std::vector<Ref<T>> AllListening() {
  std::vector<Ref<T>> found;
  for (const Canvas* canvas : ListeningCanvases()) Gather(canvas->Object(), found);
  return found;
}

Rect ScreenRectOf(const Component& component) {
  const auto* rect = component.Object().As<RectTransform>();
  return rect ? rect->ScreenRect() : Rect{Vec2(component.Object().Position()), Vec2(0)};
}

// It is the centre that counts: a control that is partly cut off by the view, but whose centre
// still shows, is not scrolled away.
bool IsScrolledAway(const Selectable& control) {
  const Ref<ScrollView> view = ViewFollowing(control);
  return view && !ScreenRectOf(*view).Contains(ScreenRectOf(control).Center());
}

/// How far it is from one rectangle to another for an arrow; nothing when the arrow points elsewhere.
std::optional<float> Distance(const Rect& from, const Rect& to, Vec2 direction) {
  // For an arrow to the right, `along` is (1, 0) and `across` is (0, 1). Take two rectangles of
  // 100 by 40 whose centres are (150, 60) apart: `ahead` is 150, `offCenter` 60 and `gap` 60 - 40
  // = 20, so the distance is 150 + 3 * 20 + 0.1 * 60 = 216.
  const Vec2 along = glm::abs(direction);
  const Vec2 across = 1.0f - along;
  const Vec2 offset = to.Center() - from.Center();
  const float ahead = glm::dot(offset, direction);
  // The other centre must lie beyond the edge that the arrow leaves through. Where the rectangles
  // overlap, being ahead of this centre is enough.
  const float ownExtent = from.Overlaps(to) ? 0 : glm::dot(from.size, along) / 2;
  if (ahead <= ownExtent) return std::nullopt;

  const float offCenter = std::abs(glm::dot(offset, across));
  const float gap = std::max(offCenter - glm::dot(from.size + to.size, across) / 2, 0.0f);
  return ahead + kGapWeight * gap + kOffCenterWeight * offCenter;
}

}  // namespace

// A control below the view but outside its content is not followed, since scrolling would not move
// it.
Ref<ScrollView> ViewFollowing(const Selectable& control) {
  const Ref<ScrollView> view = control.Object().GetComponentInParent<ScrollView>();
  const bool follows = view && view->IsActiveAndEnabled() && view->followsFocus && view->content &&
                       control.Object().IsWithin(view->content->Object());
  return follows ? view : nullptr;
}

bool CanFocus(const Selectable& control) {
  if (!control.IsActiveAndEnabled() || !control.focusable || !control.interactable) return false;
  const Inherited inherited = Inherited::At(control.Object());
  if (!inherited.interactable || !inherited.blocksRaycasts || inherited.alpha <= 0) return false;
  if (EventSystem::ReachablePoint(control.Object())) return true;
  // No hit test can find a control that is scrolled away, so its view is tested in its place.
  // `IsScrolledAway` is true only when there is such a view, which makes the dereference valid.
  return IsScrolledAway(control) && IsExposed(ViewFollowing(control)->Object());
}

Ref<Selectable> BestControl() {
  std::vector<Ref<Selectable>> controls = AllListening<Selectable>();
  // Priority outweighs visibility: 5 and scrolled away gives (-5, true), which sorts before (0,
  // false). Equal keys keep the order of gathering, front canvas first.
  std::ranges::stable_sort(controls, {}, [](const Ref<Selectable>& control) {
    return std::pair(-control->focusPriority, IsScrolledAway(*control));
  });
  const auto best = std::ranges::find_if(controls, [](const auto& control) { return CanFocus(*control); });
  return best != controls.end() ? *best : nullptr;
}

Ref<Selectable> Neighbor(const Selectable& from, Vec2i direction) {
  struct Candidate {
    Ref<Selectable> control;
    std::tuple<bool, bool, float> rank;
  };

  // A list is walked to its end before it is left, and entered where it shows.
  const Ref<ScrollView> ownView = ViewFollowing(from);
  std::vector<Candidate> candidates;
  for (const Ref<Selectable>& control : AllListening<Selectable>()) {
    const auto distance = Distance(ScreenRectOf(from), ScreenRectOf(*control), direction);
    if (!distance || control.Get() == &from) continue;
    // Sharing the view outweighs distance: (false, false, 900) sorts before (true, false, 50).
    // Being scrolled away does not count within the shared view, or the focus would leave a list
    // at its visible edge.
    const bool sharesView = ownView && ViewFollowing(*control) == ownView;
    candidates.push_back({control, {!sharesView, !sharesView && IsScrolledAway(*control), *distance}});
  }
  std::ranges::stable_sort(candidates, {}, &Candidate::rank);

  for (const Candidate& candidate : candidates) {
    if (CanFocus(*candidate.control)) return candidate.control;
  }
  return nullptr;
}

std::vector<Ref<ScrollView>> ExposedViews() {
  std::vector<Ref<ScrollView>> views = AllListening<ScrollView>();
  std::erase_if(views, [](const Ref<ScrollView>& view) {
    return !view->followsFocus || !AcceptsInput(view->Object()) || !IsExposed(view->Object());
  });
  return views;
}

}  // namespace zorva
