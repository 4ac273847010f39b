/*
 * Runs the end-of-level sequence as a chain in which each stage starts the next. `StartCounting`
 * stores the results and starts `ShowStars`, which ends by calling `OnCountingCompleted` with no
 * sender; that starts the score count, whose completion message comes back to the same method and
 * schedules `ShowBestScore`. That stage unlocks a level and calls `ShowButtons`. Clicks are
 * ignored until `isCountingDone` is set, so a break in the chain would leave the dialog without
 * working buttons.
 */
#include "legacy/end_level/end_level_dialog_controller.h"

#include "foundation/level_manager.h"
#include "foundation/sound/play_effect.h"
#include "legacy/screen_helpers.h"
#include "platform/log.h"
#include "screens/buttons/generic_button.h"
#include "screens/menu_sounds.h"
#include "screens/navigation/button_controller.h"
#include "screens/startup/loading_screen_controller.h"

namespace zorva {
namespace {

using legacy::ComponentOf;

constexpr int kMostStars = 3;
// Feeds the log line alone: a score of 25 logs 25 / 10 = 2 stars, and 47 gives 4, cut to 3. The
// stars that light up follow `starCount` instead.
constexpr int kLoggedScorePerStar = 10;
constexpr float kSecondsPerStar = 0.5f;
constexpr float kBestScoreDelay = 0.25f;

void Glow(const Ref<SceneObject>& object) {
  if (const auto glow = ComponentOf<EndStarScript>(object)) glow->StartGlowing();
}

}  // namespace

EndLevelDialogController::EndLevelDialogController() {
  Listen(kOnCountingCompleted, &EndLevelDialogController::OnCountingCompleted);
}

void EndLevelDialogController::OnCreate() {
  scoreCountingText = ComponentOf<CountingText>(scoreTextField);
  bestScoreCountingText = ComponentOf<CountingText>(bestScoreTextField);
  for (int number = 1; number <= kMostStars; ++number) {
    const auto star = Object().FindChild(fmt::format("Stars/EndLevelStar{}", number));
    if (!star) continue;
    const auto authored = star->GetComponent<EndStarScript>();
    // Missing stars are skipped, so the list has no gaps: with only stars 1 and 3 in the scene,
    // star 3 sits at index 1. A script already on the star keeps its own settings, while an added
    // one starts with the defaults.
    starsArrayList.push_back(authored ? authored : star->Add<EndStarScript>());
    starsArrayList.back()->Hide();
  }
  newHighScoreMessage_ = Object().FindChild("NewHighScoreMessage");
  quitButton_ = Object().FindChild("QuitButton");
  restartButton_ = Object().FindChild("RestartButton");
  passedText_ = Object().FindChild("Text");
  failedText_ = Object().FindChild("FailedText");
  GenericDialogController::OnCreate();
}

void EndLevelDialogController::Show(bool shouldShow, bool shouldAdjustPosition) {
  GenericDialogController::Show(shouldShow, shouldAdjustPosition);
  // Runs whether the dialog is being shown or hidden, as `shouldShow` isn't tested.
  for (const auto& star : starsArrayList) star->Hide();
  for (const auto& part : {mContinueButton, quitButton_, restartButton_, failedText_}) SetActive(part, false);
}

void EndLevelDialogController::StartCounting(int newScore, int storedBestScore, int bonus, int starCount) {
  score = newScore;
  bestScore = storedBestScore;
  bonusScore = bonus;
  numOfStarsEarned = starCount;
  SetActive(failedText_, false);
  SetActive(passedText_, HasPassed());
  SetActive(newHighScoreMessage_, false);
  // Blank until `ShowBestScore` decides what to show. Writing it also marks the text as written,
  // so a later `OnStart` won't put a "0" there.
  bestScoreCountingText->SetText("");
  scoreCountingText->SetText("0");
  Run(ShowStars());
  Log("StartCounting score={} bestScore={} numOfStarsEarned={}", score, bestScore,
      std::min(score / kLoggedScorePerStar, kMostStars));
}

Routine EndLevelDialogController::ShowStars() {
  // The shortest of the three sets the limit, so 3 earned stars with 2 sounds light 2. With none
  // earned the loop is skipped and the score count starts at once; 3 stars hold it back for 1.5
  // seconds.
  const int starCount = std::min({numOfStarsEarned, int(starsArrayList.size()), int(starSounds.size())});
  for (int i = 0; i < starCount; ++i) {
    PlayEffect(starSounds[size_t(i)]);
    starsArrayList[size_t(i)]->StartGlowing();
    co_await Seconds(kSecondsPerStar);
  }
  OnCountingCompleted(nullptr);
}

void EndLevelDialogController::OnCountingCompleted(const Ref<CountingText>& sender) {
  if (!sender) {
    // Listening to the text brings the end of the count back into this method, this time with the
    // text as sender.
    scoreCountingText->AddListener(Object());
    scoreCountingText->StartCounting(0, score, scoreCountingTimeInSeconds, "");
  } else if (sender == scoreCountingText) {
    isCountingDone = true;
    Glow(scoreTextField);
    if (HasPassed()) PlayEffect(endDingAudioClip);
    Reschedule(&EndLevelDialogController::ShowBestScore, kBestScoreDelay);
  }
}

void EndLevelDialogController::ShowBestScore() {
  // A tie isn't a new record: 12 against a stored 12 shows "BEST: 12". The comparison uses the
  // best score the caller passed to `StartCounting`.
  if (bestScore < score) {
    SetActive(newHighScoreMessage_, true);
    PlayEffect(newHighScoreSound);
    Glow(newHighScoreMessage_);
  } else {
    bestScoreCountingText->SetText(fmt::format("BEST: {}", bestScore));
    Glow(bestScoreTextField);
  }
  LevelManager::SetUnlocked(LevelManager::levelNo + 1);
  ShowButtons();
}

void EndLevelDialogController::ShowButtons() {
  SetActive(mContinueButton, HasPassed());
  SetActive(restartButton_, true);
  SetActive(quitButton_, true);
  // The focus must not rest on a button that isn't there, or Return would still work it.
  const auto focused = ComponentOf<GenericButton>(HasPassed() ? mContinueButton : restartButton_);
  if (buttonController) buttonController->SetActiveButton(focused);
}

void EndLevelDialogController::HandleButtonClick(GenericButton& button) {
  Log("EndLevelDialogController HandleButtonClick");
  if (!isCountingDone) return;
  menu_sounds::Click();
  if (button.Name() == "ContinueButton") {
    ContinueToNextLevel();
  } else if (button.Name() == "RestartButton") {
    SlideToHide();
    Scenes::Load(Scenes::ActiveName());
  } else if (button.Name() == "QuitButton") {
    LoadingScreenController::LoadThrough(kTitleScene);
  }
}

void EndLevelDialogController::ContinueToNextLevel() {
  // Moves the shared level number on before choosing the scene. After level 20 of 20, `next` is 21
  // and the closing scene loads instead of a level.
  const int next = ++LevelManager::levelNo;
  if (next > LevelManager::numberOfLevels) return Scenes::Load(kGameWonScene);
  Log("Loading Level {}", next);
  LoadingScreenController::LoadThrough(LevelManager::GetGameSceneName(next));
  SlideToHide();
}

}  // namespace zorva
