/*
 * Lays out the buttons and readouts of the level's top bar in world units and slides the bar in
 * and out. LayOut fits the camera, measures the options button and the view, places everything
 * from those measures and works out the bar's two resting positions. Showing, hiding and a change
 * of screen size all run LayOut before they move the bar, so they aim at positions for the current
 * screen. The isVisible flag tells a new layout whether to slide the bar back in.
 */
#include "legacy/hud/game_ui.h"

#include "foundation/util.h"
#include "legacy/screen_helpers.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "screens/fitting/fitted_shape.h"
#include "screens/menu_sounds.h"

namespace zorva {
namespace {

using legacy::ColliderSize;

constexpr float kTVMargin = 1.5f;
constexpr float kRowPerOffset = 1.5f * 0.75f;
constexpr float kSlideSeconds = 1;

// How far below the row unused things are parked, out of sight.
constexpr float kZoomParking = 100;
constexpr float kReadoutParking = 200;

// In sizes of the options button.
constexpr float kSecondSlot = 0.5f;
constexpr float kThirdSlot = 1.5f;
constexpr float kFourthSlot = 2.5f;
constexpr float kBarBelowTop = 0.8f;
constexpr float kBarHiddenAbove = 2;

float HalfWidth(const Ref<SceneObject>& object) { return ColliderSize(object).x / 2; }

void Place(const Ref<SceneObject>& object, float x, float y) {
  if (object) object->SetLocalPosition({x, y, 0});
}

// The collider's width stands for the object's: one 2 wide with its right edge at 5 is centred at
// 4.
void PlaceRightEdge(const Ref<SceneObject>& object, float x, float y) {
  Place(object, x - HalfWidth(object), y);
}

void PlaceLeftEdge(const Ref<SceneObject>& object, float x, float y) {
  Place(object, x + HalfWidth(object), y);
}

}  // namespace

/// What the layout is reckoned from, in world units.
struct GameUI::Measures {
  Vec2 button;
  float margin;
  /// The y of the buttons within the bar.
  float row;
  float left, right, bottom;
};

void GameUI::OnCreate() {
  cameraObject = legacy::ComponentOf<Camera>(FindObject("GUICamera"));
  optionsButton = FindObject("OptionsButton");
  zoomInButton = FindObject("ZoomInButton");
  zoomOutButton = FindObject("ZoomOutButton");
  hideMovableButton = FindObject("HideMovableButton");
  showMovableButton = FindObject("ShowMovableButton");
  undoButton = FindObject("UndoButton");
  // Value bars have a child of the same name.
  bar_ = Object().FindChild("Bar");
  if (!bar_) bar_ = FindObject("Bar");
  levelText_ = FindObject("LevelText");
  sphereStat_ = FindObject("SphereStat");
  timer_ = FindObject("Timer");
  helpPopup_ = FindObject("HelpPopup");
  // Comes last, as the layout uses the objects found above. It needs the camera, the options
  // button and the bar; the movable-piece buttons, for example, may be missing.
  AdjustPosition();
}

void GameUI::OnFrame() {
  if (ScreenSizeChanged()) AdjustPosition();
}

void GameUI::AdjustPosition() {
  LayOut();
  // The visible position may have moved with the new layout. A hidden bar stays where it is.
  if (isVisible) SlideIn();
}

GameUI::Measures GameUI::Measure() const {
  const Vec2 button = ColliderSize(optionsButton);
  const Vec3 lowerLeft = cameraObject->ScreenToWorldPoint(Vec2(0));
  return {.button = button,
          .margin = Util::isTV() ? kTVMargin : button.x / 4,
          .row = (Util::isTV() ? kTVMargin : -button.y / 2) * kRowPerOffset,
          .left = lowerLeft.x,
          .right = cameraObject->ScreenToWorldPoint(Display::Size()).x,
          .bottom = lowerLeft.y};
}

void GameUI::LayOut() {
  // Renews the size that OnFrame checks against, so that one change leads to one new layout and
  // not to one per frame.
  RecordScreenSize();
  FitLandscapeShape(cameraObject);
  centerTopPosition = cameraObject->ScreenToWorldPoint({Display::Width() / 2, Display::Height()});
  // Must follow the fitting, which can change what the camera's screen corners mean in world
  // units.
  const Measures m = Measure();
  PlaceButtons(m);
  PlaceReadouts(m);
  Log("offsetY=0");

  barVisiblePosition = {bar_->Position().x, centerTopPosition.y - kBarBelowTop * m.button.y,
                        cameraObject->Object().Position().z + 1};
  // The offset is added to the visible height. With the top at 5 and a button 1 high, the bar
  // rests at 4.2 and hides at 4.2 + 5 + 2 = 11.2.
  barHiddenPosition = barVisiblePosition + kUp * (centerTopPosition.y + kBarHiddenAbove * m.button.y);
}

void GameUI::PlaceButtons(const Measures& m) {
  // With the right edge at 10, a button 2 wide and a margin of 0.5, the options button is centred
  // at 8.5. The movable-piece button then ends at 7.5, where the options button begins, and the
  // undo button ends at 5.5.
  const float optionsX = m.right - m.button.x / 2 - m.margin;
  const float thirdSlot = optionsX - kThirdSlot * m.button.x;
  const bool isPortrait = Display::Width() < Display::Height();
  Place(optionsButton, optionsX, m.row);

  // An upright bar has no room for the movable-piece buttons, which go to the lower left corner.
  for (const auto& movable : {hideMovableButton, showMovableButton}) {
    if (!movable) continue;
    // Set before placing, since the position is local to the parent. Outside the bar, the button
    // does not slide away with it.
    movable->SetParent(isPortrait ? Object() : *bar_);
    if (isPortrait) {
      Place(movable, m.left + m.button.x / 2 + m.margin, m.bottom + m.button.y / 2);
    } else {
      PlaceRightEdge(movable, optionsX - kSecondSlot * m.button.x, m.row);
    }
  }
  if (isPortrait) {
    // With the movable-piece buttons gone from the bar, undo moves up next to the options button.
    Place(undoButton, optionsX - m.button.x, m.row);
  } else {
    PlaceRightEdge(undoButton, thirdSlot, m.row);
  }
  for (const auto& zoom : {zoomInButton, zoomOutButton}) {
    PlaceRightEdge(zoom, thirdSlot, m.row - kZoomParking);
    SetActive(zoom, false);
  }
}

void GameUI::PlaceReadouts(const Measures& m) {
  // A square screen is neither landscape here nor portrait in PlaceButtons, so it parks
  // sphereStat_ but keeps the movable-piece buttons in the bar.
  const bool isLandscape = Display::Width() > Display::Height();
  const float parked = m.row - kReadoutParking;
  const float statLeft = m.left + m.margin;
  PlaceRightEdge(levelText_, optionsButton->Position().x - kFourthSlot * m.button.x, parked);
  PlaceLeftEdge(sphereStat_, statLeft, isLandscape ? m.row : parked);
  // In landscape the timer starts where sphereStat_ ends. Otherwise that readout is parked and the
  // timer takes the left edge, without the margin.
  PlaceLeftEdge(timer_, isLandscape ? statLeft + ColliderSize(sphereStat_).x : m.left, m.row);
  if (helpPopup_) helpPopup_->SetX(m.left + HalfWidth(helpPopup_));

  // Their colliders are only there to be measured.
  for (const auto& readout : {levelText_, sphereStat_, timer_, helpPopup_, bar_}) {
    legacy::EnableCollider(readout, false);
  }
}

void GameUI::ShowBar() {
  LayOut();
  SlideIn();
}

void GameUI::SlideIn() {
  isVisible = true;
  // The one flag drives both calls, so at most one of the two buttons is on.
  SetActive(hideMovableButton, !isShowMovableButtonActive);
  SetActive(showMovableButton, isShowMovableButtonActive);
  SlideTo(barVisiblePosition, &GameUI::onDoneShowing);
}

void GameUI::HideBar(bool shouldTween) {
  LayOut();
  SetActive(hideMovableButton, false);
  SetActive(showMovableButton, false);
  // Cleared so that a later change of screen size does not slide the bar back in.
  isVisible = false;
  if (shouldTween) return SlideTo(barHiddenPosition, &GameUI::onDoneHiding);
  // The immediate way stops a running slide, which would move the bar off again, and does not call
  // onDoneHiding.
  tween::Stop(*bar_);
  bar_->SetPosition(barHiddenPosition);
}

void GameUI::SlideTo(Vec3 position, void (GameUI::*onDone)()) {
  // A show and a hide in quick succession would otherwise both drive the bar.
  tween::Stop(*bar_);
  tween::MoveTo(*bar_, position,
                {.time = kSlideSeconds, .owner = this, .onComplete = [this, onDone] { (this->*onDone)(); }});
}

void GameUI::HideAfterWin() {
  SetActive(timer_, false);
  SetActive(FindObject("TileStat"), false);
  HideBar(true);
}

// Gives the screen height of the options button's lower edge: a button centred at y 4 and 1 high
// is measured at 3.5 in the world, then projected.
float GameUI::GetTopPos() const {
  const Vec3 lowerEdge = optionsButton->Position() - kUp * ColliderSize(optionsButton).y / 2.0f;
  return cameraObject->WorldToScreenPoint(lowerEdge).y;
}

void GameUI::PlayButtonClickSound() { menu_sounds::Click(); }

}  // namespace zorva
