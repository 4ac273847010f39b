/*
 * Presents the result of a won or finished run. Showing the panel stores the figures, blanks the
 * texts, submits a new best score and starts a routine that counts the score up and then reveals
 * the records. Endless mode shows the buttons straight after that; a level first waits briefly and
 * may ask for a review. In that case the buttons come from the review's answer or from a timer, so
 * neither path may be relied on alone.
 */
#include "tower/hud/game_win_panel.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "foundation/game_manager.h"
#include "foundation/sound/play_effect.h"
#include "foundation/util.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/store.h"
#include "services/review_handler.h"
#include "services/server_settings.h"
#include "tower/play/input_handler.h"

namespace zorva {
namespace {

constexpr float kStepSeconds = 0.1f;
constexpr float kBadgeSeconds = 0.01f;
/// The last few points are counted one by one.
constexpr int kSingleSteps = 9;
constexpr float kButtonsDelay = 0.35f;

constexpr int kLastLevelWithoutReview = 50;
/// The buttons come after this long even if the review prompt never answers.
constexpr float kReviewPatience = 1.5f;
constexpr std::string_view kReviewDateKey = "inAppReviewPromptDate";
constexpr const char* kDateFormat = "%Y-%m-%d %H:%M:%S";

bool IsEndless() { return GameManager::instance->isInfiniteMode; }

void ShowText(const Ref<Text>& field, std::string text) {
  if (!field) return;
  field->Object().SetActive(true);
  field->text = std::move(text);
}

// Writing and parsing both use UTC, so a stored date reads back as the same moment whatever the
// device's time zone.
std::string FormatDate(std::time_t date) {
  return (std::ostringstream() << std::put_time(std::gmtime(&date), kDateFormat)).str();
}

std::optional<std::time_t> ParseDate(const std::string& text) {
  std::tm parts{};
  std::istringstream stream(text);
  // A missing or malformed date gives no value, so the caller needs no separate check for a first
  // run.
  if (text.empty() || !(stream >> std::get_time(&parts, kDateFormat))) return std::nullopt;
  return timegm(&parts);
}

}  // namespace

void GameWinPanel::Show(int level, int points, int bestPoints, float seconds, float bestSeconds) {
  levelNumber = level;
  score = points;
  bestScore = bestPoints;
  timeInSeconds = seconds;
  bestTimeInSeconds = bestSeconds;
  // Read once, so that one showing keeps to the same set of sounds.
  useAltSounds = InputHandler::shouldUseAltSound;
  Log("GameWinPanel, numOfWins={} levelNumber{}", numOfWins, levelNumber);

  ClearTexts();
  SubmitNewBest();
  // A count still running from an earlier showing would write into the same texts.
  StopAllRoutines();
  Run(CountingRoutine());
}

void GameWinPanel::SubmitNewBest() const {
  const auto server = ServerSettings::Instance();
  // Equalling the best score submits nothing.
  if (!server || score <= bestScore) return;
  if (IsEndless()) {
    server->SaveInfiniteModeScore(score);
  } else {
    server->SaveLevelModeScore(levelNumber, score);
  }
}

void GameWinPanel::ClearTexts() {
  SetActive(scoreLabel, true);
  ShowText(scoreText, "");
  ShowText(bestScoreText, "");
  SetActive(newBestScoreText, false);
  buttonsContainer->SetActive(false);
  if (IsEndless()) return;
  SetActive(timeLabel, true);
  ShowText(timeText, "");
  ShowText(bestTimeText, "");
  SetActive(newBestTimeText, false);
}

Routine GameWinPanel::CountingRoutine() {
  ShowText(timeText, Util::GetTimeTextFromSeconds(timeInSeconds));
  if (bestTimeInSeconds > 0) {
    ShowText(bestTimeText, "最佳用时: " + Util::GetTimeTextFromSeconds(bestTimeInSeconds));
  }
  co_await CountScore();
  Play(endCountingSound, endCountingSoundAlt);
  co_await Seconds(kStepSeconds);
  co_await ShowRecords();
  co_await Seconds(kStepSeconds);
  if (IsEndless()) {
    ShowButtons();
  } else {
    Reschedule(&GameWinPanel::ShowButtonsOrRequestReview, kButtonsDelay);
  }
}

// The step halves until nine or fewer points are left. A score of 100 shows 50, 75, 87 and 93,
// then goes up by ones from 94 to 100. The step never exceeds what remains, so the count cannot
// overshoot.
Routine GameWinPanel::CountScore() {
  for (int counter = 0, increment = score; counter < score;) {
    increment = score - counter <= kSingleSteps ? 1 : std::max(increment / 2, 1);
    counter += increment;
    scoreText->text = std::to_string(counter);
    // The final step stays silent because the closing sound follows it.
    if (counter < score) PlayTick(score - counter);
    co_await Seconds(kStepSeconds);
  }
  // A score of 0 takes no step, and would leave its place blank.
  scoreText->text = std::to_string(score);
}

Routine GameWinPanel::ShowRecords() {
  if (bestScore > 0) ShowText(bestScoreText, fmt::format("高分: {}", bestScore));
  const bool isBestScore = bestScore < score;
  if (isBestScore) {
    Play(newBestScoreSound, newBestScoreSoundAlt);
    SetActive(newBestScoreText, true);
    co_await Seconds(kBadgeSeconds);
  }
  // A best time of 0 means none is recorded, so the first win sets one. Both badges can appear
  // together, but the time's sound gives way to the score's.
  if (!IsEndless() && (bestTimeInSeconds == 0 || bestTimeInSeconds > timeInSeconds)) {
    if (!isBestScore) Play(newBestTimeSound, newBestTimeSoundAlt);
    SetActive(newBestTimeText, true);
  }
}

// The index is the number of points left, capped at the last clip. With 5 clips, 7 left plays clip
// 4 and 2 left plays clip 2. A missing alternative falls back to the normal clip.
void GameWinPanel::PlayTick(int remaining) {
  if (countingSounds.empty()) return;
  const size_t tick = std::min(size_t(remaining), countingSounds.size() - 1);
  Play(countingSounds[tick],
       tick < countingSoundsAlt.size() ? countingSoundsAlt[tick] : countingSounds[tick]);
}

void GameWinPanel::Play(const AudioClip& normal, const AudioClip& alternative) const {
  PlayEffect(useAltSounds ? alternative : normal);
}

void GameWinPanel::ShowButtonsOrRequestReview() {
  Log("GameWinPanel::ShowButtonsOrRequestReview numOfWins={}", numOfWins);
  if (!ShouldPromptForReview()) return ShowButtons();
  Log("GameWinPanel::ShowButtonsOrRequestReview calling ReviewHandler.PromptForReview()");
  // The panel passes itself so that the handler can report back. Success and failure both lead to
  // the buttons, so a refused or broken prompt doesn't hold the player here.
  ReviewHandler::PromptForReview(this);
  Reschedule(&GameWinPanel::ShowButtons, kReviewPatience);
}

bool GameWinPanel::ShouldPromptForReview() {
  const std::time_t now = std::chrono::system_clock::to_time_t(Time::Today());
  std::chrono::days since{0};
  if (const auto last = ParseDate(Store::GetString(kReviewDateKey))) {
    since = std::chrono::duration_cast<std::chrono::days>(std::chrono::seconds(now - *last));
    Log("Days since last prompt to review:{}", since.count());
  }
  Log("daysSinceLastPrompt={}", since.count());
  if (since.count() == 1) return false;
  Store::SetString(kReviewDateKey, FormatDate(now));
  return levelNumber > kLastLevelWithoutReview;
}

void GameWinPanel::OnReviewHandlerCompleted() {
  Log("GameWinPanel::OnReviewHandlerCompleted");
  ShowButtons();
}

void GameWinPanel::OnReviewHandlerFailed() {
  Log("GameWinPanel::OnReviewHandlerFailed");
  ShowButtons();
}

}  // namespace zorva
