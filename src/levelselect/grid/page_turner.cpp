#include "levelselect/grid/page_turner.h"

#include "platform/clock.h"

namespace zorva {
namespace {

/// One spin of a wheel or stroke on a touchpad brings many notches.
constexpr float kWheelPause = 0.3f;

/// The button of the page's nearest level at or before `levelNumber`, if the page has levels.
Ref<Selectable> ButtonNear(const SnapScrollRect& grid, int levelNumber) {
  const int firstOnPage = grid.CurrentPageIndex() * grid.LevelsPerPage() + 1;
  for (; levelNumber >= firstOnPage; --levelNumber) {
    if (const auto button = grid.GetButtonForLevelNumber(levelNumber)) {
      return button->GetComponent<Selectable>();
    }
  }
  return nullptr;
}

}  // namespace

void PageTurner::Watch(Selectable& control) {
  control.onMove = [turner = Ref(*this), &control](Vec2i direction) {
    return turner && direction.x != 0 && turner->TurnFrom(control, direction.x);
  };
}

bool PageTurner::TurnFrom(const Selectable& control, int step) {
  SnapScrollRect& grid = *GetComponent<SnapScrollRect>();
  const int lastColumn = grid.columnCount - 1;
  int row = 0;
  if (const auto level = control.GetComponent<ButtonLevel>()) {
    const int place = control.Object().SiblingIndex();
    const int column = place % grid.columnCount;
    const bool endsRow = column == lastColumn || !grid.GetButtonForLevelNumber(level->levelNumber + 1);
    if (step < 0 ? column != 0 : !endsRow) return false;
    row = place / grid.columnCount;
  }

  const int pageIndex = grid.CurrentPageIndex() + step;
  if (pageIndex < 0 || pageIndex >= grid.NumberOfPages()) return false;
  // At once, because only a control in view can take the focus.
  grid.JumpToPage(pageIndex);
  const int arrival = row * grid.columnCount + (step < 0 ? lastColumn : 0);
  EventSystem::Focus(ButtonNear(grid, pageIndex * grid.LevelsPerPage() + arrival + 1));
  return true;
}

void PageTurner::OnWheel(Vec2 notches) {
  if (Time::RealNow() < nextWheelTurn_) return;
  nextWheelTurn_ = Time::RealNow() + kWheelPause;
  SnapScrollRect& grid = *GetComponent<SnapScrollRect>();
  if (notches.x - notches.y > 0) {
    grid.NextPage();
  } else {
    grid.PreviousPage();
  }
}

}  // namespace zorva
