#pragma once

#include <vector>

#include "legacy/end_level/counting_text.h"
#include "legacy/end_level/end_star_script.h"
#include "screens/dialogs/generic_dialog_controller.h"

namespace zorva {

/// The dialog after a won level: it lights the stars one by one, counts the score, compares it with the best,
/// unlocks the next level, and only then offers its buttons.
class EndLevelDialogController : public GenericDialogController {
 public:
  static constexpr std::string_view kGameWonScene = "GameWonScene";

  /// For others to raise; the dialog never does.
  static inline auto& DialogClosedEvent = PerRun<Event<>>();

  EndLevelDialogController();

  /// Each carries a `CountingText`.
  Ref<SceneObject> scoreTextField, bestScoreTextField;
  /// One for each star.
  std::vector<AudioClip> starSounds;
  AudioClip newHighScoreSound;
  AudioClip endDingAudioClip;
  int minimumScoreToContinue = 0;
  float scoreCountingTimeInSeconds = 1.5f;

  using GenericDialogController::Show;
  /// The stars and the buttons stay hidden until `StartCounting` brings them.
  void Show(bool shouldShow, bool shouldAdjustPosition) override;
  void StartCounting(int newScore, int storedBestScore, int bonus, int starCount);
  /// With no sender, the stars are done.
  void OnCountingCompleted(const Ref<CountingText>& sender);
  Routine ShowStars();
  void ShowBestScore();
  void ShowButtons();

  void HandleButtonClick(GenericButton& button) override;

 private:
  void OnCreate() override;
  /// Return works the focused button; it never dismisses this dialog.
  void OnFrame() override {}
  bool HasPassed() const { return score >= minimumScoreToContinue; }
  void ContinueToNextLevel();

  Ref<CountingText> scoreCountingText, bestScoreCountingText;
  std::vector<Ref<EndStarScript>> starsArrayList;
  Ref<SceneObject> newHighScoreMessage_, quitButton_, restartButton_, passedText_, failedText_;
  int score = 0;
  int bestScore = 0;
  int bonusScore = 0;  ///< Has no effect.
  int numOfStarsEarned = 0;
  bool isCountingDone = false;
};

}  // namespace zorva
