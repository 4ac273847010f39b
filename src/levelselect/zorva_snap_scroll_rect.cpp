/*
 * Builds the active stage's grid of level buttons and opens it on the page of the level played
 * last. The grid can be built in steps, with the loading screen fading afterwards, or all at once;
 * both ways take the stage first and look for the last level only when the pages exist. A single
 * marker object is moved onto that level's button and taken back before the buttons are cleared.
 */
#include "levelselect/zorva_snap_scroll_rect.h"

#include "foundation/zorv_game_level_manager.h"
#include "levelselect/zorv_level_button.h"
#include "levelselect/zorva_level_select_scene_controller.h"
#include "platform/log.h"

namespace zorva {
namespace {

constexpr Vec3 kMarkerPosition{0, 34, 0};
constexpr float kOverlayFadeSeconds = 0.05f;

}  // namespace

Routine ZORVASnapScrollRect::CreateContentStepwise() {
  TakeActiveStage();
  auto build = CreateContentStepwise(categoryName);
  co_await build;
  OpenOnLastPlayed();

  // Lets a frame pass after the jump, so the loading screen still covers the grid while it moves
  // to its page.
  co_await EndOfFrame();
  const auto screen = FindComponent<ZORVALevelSelectSceneController>();
  if (screen) screen->HideLoadingScreen(kOverlayFadeSeconds);
}

void ZORVASnapScrollRect::CreateContent() {
  TakeActiveStage();
  CreateContent(categoryName);
  OpenOnLastPlayed();
}

void ZORVASnapScrollRect::TakeActiveStage() {
  gameManager = GameManager::instance;
  categoryName = gameManager->activeStageName;
}

void ZORVASnapScrollRect::OpenOnLastPlayed() {
  const int last = ZorvGameLevelManager::GetLastLevelNumberPlayed(categoryName);
  const int pageNumber = PageNumberOf(last);
  Log("lastLevelPlayed={} page={} pages={} levelPages={}", last, pageNumber, NumberOfPages(),
      NumberOfLevelPages());
  // Page numbers count from 1 and JumpToPage from 0. The cap keeps the grid on its level pages:
  // number 5 with 4 level pages opens index 3. A number below 1 leaves the page as it is.
  if (pageNumber >= 1) JumpToPage(std::min(pageNumber, NumberOfLevelPages()) - 1);
  // Level 1 gets no marker, and neither does a stage that has not been played.
  if (last > 1) Mark(last);
}

void ZORVASnapScrollRect::Mark(int levelNumber) {
  const Ref<ButtonLevel> button = GetButtonForLevelNumber(levelNumber);
  if (!button || !lastLevelParticle) return;
  // The parent comes first, since the position and scale below are relative to it.
  lastLevelParticle->SetParent(button->Object());
  lastLevelParticle->SetLocalPosition(kMarkerPosition);
  lastLevelParticle->SetLocalScale(Vec3(1));
  lastLevelParticle->SetActive(true);
  // The keys start where the player left off.
  ++button->GetComponent<Button>()->focusPriority;
  Log("Marked the last played level {} on {}", levelNumber, button->Name());
}

void ZORVASnapScrollRect::Clear() {
  if (lastLevelParticle) {
    // Or it would be destroyed with its button.
    lastLevelParticle->SetActive(false);
    lastLevelParticle->SetParent(Object());
  }
  SnapScrollRect::Clear();
}

void ZORVASnapScrollRect::SetupAdditionalPages() {
  if (reviewPage) SetupPage(*reviewPage, NumberOfPages());
}

void ZORVASnapScrollRect::SetupButton(ButtonLevel& button, int levelNumber, const std::string& category) {
  // The name is no bare number, and ZorvLevelButton does not parse it: its level arrives through
  // UpdateText.
  button.Object().name = fmt::format("Level{}", levelNumber);
  button.GetComponent<ZorvLevelButton>()->UpdateText(category, levelNumber);
}

void ZORVASnapScrollRect::PopulatePage(int pageNumber, const std::string&) {
  // Passes the category taken from the game state in place of the one received.
  SnapScrollRect::PopulatePage(pageNumber, categoryName);
}

void ZORVASnapScrollRect::OnDestroyed() {
  Log("ZORVASnapScrollRect::OnDestroyed");
  SnapScrollRect::OnDestroyed();
}

}  // namespace zorva
