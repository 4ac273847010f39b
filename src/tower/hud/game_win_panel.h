#pragma once

#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/canvas.h"
#include "services/review_handler_listener.h"

namespace zorva {

/// The results of a won level or an endless run: counts the score up, shows the records and then its buttons.
class GameWinPanel : public ReviewHandlerListener {
 public:
  Ref<Text> scoreText, scoreLabel, bestScoreText, newBestScoreText;
  /// The endless results have no time.
  Ref<Text> timeText, timeLabel, bestTimeText, newBestTimeText;
  Ref<SceneObject> buttonsContainer;

  /// By how far the count has still to go; the last serves for any greater distance.
  std::vector<AudioClip> countingSounds, countingSoundsAlt;
  AudioClip endCountingSound, endCountingSoundAlt;
  AudioClip newBestScoreSound, newBestScoreSoundAlt;
  AudioClip newBestTimeSound, newBestTimeSoundAlt;

  /// The wins in the level's category.
  int numOfWins = 0;

  // Kept for scenes that author them; nothing reads these.
  std::string mainMenuScene;
  float changeTime = 0;

  /// The bests are those from before this result, 0 for none. The endless run's level number is 0.
  void Show(int level, int points, int bestPoints, float seconds, float bestSeconds);
  void SetNumOfWins(int wins) { numOfWins = wins; }
  void ShowButtons() { buttonsContainer->SetActive(true); }

  /// Whether to ask for a store review now. Notes the date, unless the last check was a day ago.
  bool ShouldPromptForReview();
  void OnReviewHandlerCompleted() override;
  void OnReviewHandlerFailed() override;

 private:
  void OnStart() override { Cancel(&GameWinPanel::ShowButtons); }

  void ClearTexts();
  void SubmitNewBest() const;
  Routine CountingRoutine();
  Routine CountScore();
  Routine ShowRecords();
  void PlayTick(int remaining);
  void Play(const AudioClip& normal, const AudioClip& alternative) const;
  void ShowButtonsOrRequestReview();

  int levelNumber = -1;
  int score = 0;
  int bestScore = 0;
  float timeInSeconds = 0;
  float bestTimeInSeconds = 0;
  bool useAltSounds = false;
};

}  // namespace zorva
