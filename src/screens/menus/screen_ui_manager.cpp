/*
 * Moves a menu scene between panels that are found by id and switched on or off. At start the
 * listed panels are hidden, the loading panel is shown, and a scheduled call replaces it with the
 * title. After that, button handlers and the back key change panels through Transition. The
 * transitioning flag guards this: it is set while an outgoing panel slides, makes Transition
 * refuse, and is cleared when a tween of that panel ends. Once a level load exists, each frame
 * feeds the progress bar and the back key is ignored.
 */
#include "screens/menus/screen_ui_manager.h"

#include "foundation/utilities.h"
#include "platform/input.h"
#include "screens/menus/options_board_controller.h"
#include "screens/menus/ui_events.h"
#include "screens/screen_controller.h"
#include "screens/startup/load_progress.h"
#include "services/consent/gdpr_dialog_controller.h"

namespace zorva {
namespace {

constexpr float kLoadingPanelSeconds = 0.25f;

void HideAcknowledgements() {
  if (UIEvents::instance) UIEvents::instance->HideAcknowlegmentDialog();
}

}  // namespace

void ScreenUIManager::OnCreate() {
  Log("ScreenUIManager::OnCreate() begins");
  SetActive(overlayCanvas, true);
  gameManager = GameManager::instance ? GameManager::instance : FindComponent<GameManager>();
  Log("ScreenUIManager::OnCreate() ends");
}

void ScreenUIManager::OnStart() {
  // Without a game manager there are no categories to list, but the first screen still appears.
  if (gameManager) Initialize(gameManager->categoryInfos);
  ShowFirstScreen();
}

void ScreenUIManager::ShowFirstScreen(bool /*startOnBoardScreen*/) {
  // The blank panel is not among these, so it keeps the state that the scene gave it.
  for (const auto id : {HelpScreenId, CategoryListScreenId, BoardScreenId, TitleScreenId, OptionsScreenId,
                        LevelListScreenId, NextLevelScreenId, TutorialPopupScreenId, LoadingScreenId}) {
    SetScreenVisibility(GetScreen(id), false);
  }
  SetActive(levelSelectBoard, false);
  SetActive(loadingScreenBgr, false);
  if (const auto screen = FindComponent<ScreenController>()) screen->SetupAds();
  ShowBannerAd();
  ShowLoadingScreenOnAppStart();
  Log("ScreenUIManager::Initialize() DONE");
}

void ScreenUIManager::ShowBannerAd() {
  if (const auto screen = FindComponent<ScreenController>()) screen->ShowBannerAd(true);
}

void ScreenUIManager::ShowLoadingScreenOnAppStart() {
  SetScreenVisibility(GetScreen(LoadingScreenId), true);
  Schedule(&ScreenUIManager::HideLoadingScreenOnAppStart, 0);
}

void ScreenUIManager::HideLoadingScreenOnAppStart() {
  SetScreenVisibility(GetScreen(LoadingScreenId), false);
  SetScreenVisibility(GetScreen(TitleScreenId), true);
  // These two panels are switched without a tween, so no callback would clear the flag.
  transitioning = false;
}

// The result points into `screens` and holds only until that vector is changed.
const ScreenUIManager::Screen* ScreenUIManager::GetScreen(std::string_view id) const {
  const auto found = std::ranges::find(screens, id, &Screen::id);
  return found == screens.end() ? nullptr : &*found;
}

// A null screen is passed over, so callers can hand on GetScreen's result unchecked. One without a
// rectangle is skipped whole, world objects included.
void ScreenUIManager::SetScreenVisibility(const Screen* screen, bool visible) {
  if (!screen || !screen->screenRect) return;
  screen->screenRect->Object().SetActive(visible);
  for (const auto& object : screen->worldObjects) SetActive(object, visible);
}

// During a slide both panels count as showing, since the outgoing one is switched off only at the
// end.
bool ScreenUIManager::IsShowing(std::string_view id) const {
  const Screen* screen = GetScreen(id);
  return screen && screen->screenRect && screen->screenRect->Object().IsActiveSelf();
}

bool ScreenUIManager::Transition(std::string_view fromScreenId, std::string_view toScreenId, bool fromLeft) {
  if (transitioning) return false;
  const Screen* from = GetScreen(fromScreenId);
  const Screen* to = GetScreen(toScreenId);
  if (!from) LogError("One of the screen ids doesnt exist: fromRectT [{}] id={}", fromScreenId, toScreenId);
  if (!to) LogError("One of the screen ids doesnt exist: toRectT [] id={}", toScreenId);
  if (!from || !to || !from->screenRect || !to->screenRect) return false;

  // The tween of a panel that is off never runs, so it could not mark the end of the slide.
  transitioning = from->screenRect->Object().IsActive();
  // The side is where the new panel starts, and the old one leaves by the opposite side. From the
  // left with panels 1080 wide, the new one runs from -1080 to 0 and the old one from 0 to 1080.
  const float side = fromLeft ? -1 : 1;
  SlideIn(*to, side);
  // When the old panel is already off, only the new one slides; the flag stays false and another
  // transition may follow at once.
  if (transitioning) SlideOut(*from, -side);
  return true;
}

void ScreenUIManager::SlideIn(const Screen& screen, float side) {
  RectTransform& rect = *screen.screenRect;
  const float start = side * rect.Size().x;
  SlideX(rect.Object(), start, 0).SetUseRectTransform(true);
  // The panel is placed at its start by hand and switched on last, so that it is not seen at its
  // old place before the tween moves it.
  rect.SetAnchoredPosition({start, rect.AnchoredPosition().y});
  // World objects travel by the world's width instead of the panel's. Their entries must not be
  // null, as they are dereferenced here.
  for (const auto& object : screen.worldObjects) {
    const float worldStart = side * Utilities::WorldWidth();
    SlideX(*object, worldStart, 0);
    object->SetX(worldStart);
  }
  SetScreenVisibility(&screen, true);
}

void ScreenUIManager::SlideOut(const Screen& screen, float side) {
  // A slide may end after this manager is gone, so the callback tests its Ref first.
  const auto finish = [self = Ref(this)](SceneObject& object, const Tween::Bundle& bundle) {
    if (self) self->OnTweenOutFinished(object, bundle);
  };
  RectTransform& rect = *screen.screenRect;
  SlideX(rect.Object(), 0, side * rect.Size().x).SetUseRectTransform(true).SetFinishCallback(finish);
  // The panel and its world objects finish separately: each switches off its own object, and the
  // first to finish already frees the flag.
  for (const auto& object : screen.worldObjects) {
    SlideX(*object, 0, side * Utilities::WorldWidth()).SetFinishCallback(finish);
  }
}

// Serves both kinds of object: for a panel the caller adds SetUseRectTransform(true), for a world
// object it does not.
Tween& ScreenUIManager::SlideX(SceneObject& object, float from, float to) const {
  return Tween::PositionX(object, Tween::TweenStyle::EaseOut, from, to, float(screenTransitionSpeed));
}

void ScreenUIManager::OnTweenOutFinished(SceneObject& obj, const Tween::Bundle&) {
  transitioning = false;
  obj.SetActive(false);
}

void ScreenUIManager::OnFrame() {
  if (loadLevelSceneAsync) {
    SetActive(loadLevelSceneProgressBar, true);
    load_progress::ShowOnBar(loadLevelSceneProgressBar, *loadLevelSceneAsync);
  } else if (handlesBackKey && Input::KeyDown(Key::Escape)) {
    HandleBackKey();
  }
}

void ScreenUIManager::HandleBackKey() {
  Log("ESCAPE");
  // During a slide the title still counts as showing, and a hasty second press would leave the app.
  if (transitioning || GDPRDialogController::IsAsking()) return;
  // A press is spent on the first thing that takes it: an open prompt, then the board's options,
  // and only then the panels.
  if (UIEvents::instance && UIEvents::instance->DismissPrompt()) return;
  if (CloseBoardOptions()) return;

  // All states are read before a handler runs, because a handler switches another panel on. Going
  // back from the category list shows the title, and a title check made after that would ask about
  // leaving the app on the same press.
  const bool categoryList = IsShowing(CategoryListScreenId);
  const bool levelList = IsShowing(LevelListScreenId);
  const bool title = IsShowing(TitleScreenId);
  const bool options = IsShowing(OptionsScreenId);
  const bool help = IsShowing(HelpScreenId);
  const bool board = levelSelectBoard && levelSelectBoard->IsActiveSelf();

  if (categoryList) OnCategoryScreenBackButtonClicked();
  if (levelList) OnLevelScreenBackButtonClicked();
  if (title && !firstPageIsTitle) {
    LoadTitleScene();
  } else if (title && UIEvents::instance) {
    UIEvents::instance->ShowExitConfirmDialog();
  }
  if (options) OnOptionsBackButtonClicked();
  if (help) OnHelpBackButtonClicked();
  if (board) GotoHomeScreen();
}

// The result tells HandleBackKey that the press is spent; GotoHomeScreen ignores it and only needs
// the options shut.
bool ScreenUIManager::CloseBoardOptions() const {
  if (!levelSelectBoard || !levelSelectBoard->IsActiveSelf()) return false;
  const auto options = FindComponent<OptionsBoardController>();
  if (!options || !options->IsVisible()) return false;
  options->Hide();
  return true;
}

void ScreenUIManager::OnHelpButtonClicked() { Transition(TitleScreenId, HelpScreenId, kFromLeft); }

void ScreenUIManager::OnHelpBackButtonClicked() {
  HideAcknowledgements();
  ShowBannerAd();
  Transition(HelpScreenId, TitleScreenId, kFromLeft);
}

void ScreenUIManager::OnOptionsButtonClicked() {
  if (!IsShowing(TitleScreenId)) return;
  Transition(TitleScreenId, OptionsScreenId, kFromRight);
  beforeOptionsScreenId = TitleScreenId;
}

void ScreenUIManager::OnOptionsBackButtonClicked() {
  HideAcknowledgements();
  ShowBannerAd();
  Transition(OptionsScreenId, beforeOptionsScreenId, kFromLeft);
}

void ScreenUIManager::OnGameScreenBackButtonClicked() {
  if (UIEvents::instance) UIEvents::instance->HideDeadEndDialog();
  Transition(BoardScreenId, CategoryListScreenId, kFromRight);
}

void ScreenUIManager::ShowCategoryScreen() { Transition(TitleScreenId, CategoryListScreenId, kFromLeft); }

void ScreenUIManager::ShowLoadingSreen() {
  Transition(TitleScreenId, LoadingScreenId, kFromLeft);
  Schedule(&ScreenUIManager::ShowCategoryScreen, kLoadingPanelSeconds);
}

void ScreenUIManager::OnCategoryScreenBackButtonClicked() {
  Transition(CategoryListScreenId, TitleScreenId, kFromRight);
}

void ScreenUIManager::OnLevelScreenBackButtonClicked() {
  ShowBannerAd();
  Transition(LevelListScreenId, CategoryListScreenId, kFromRight);
}

void ScreenUIManager::GotoHomeScreen() {
  // The board goes only with its slide, so that a press which the running slide refuses changes nothing.
  if (transitioning) return;
  GDPRDialogController::StaticInitiateSelfDestruct();
  ShowBannerAd();
  // Must run while the board is still on, since CloseBoardOptions does nothing for a board that is
  // off.
  CloseBoardOptions();
  SetActive(levelSelectBoard, false);
  // The board is no panel with an id, so the blank panel takes its part in the slide, the reverse
  // of the one in OnCategoryItemClicked.
  Transition(BlankScreenId, TitleScreenId, kFromRight);
}

}  // namespace zorva
