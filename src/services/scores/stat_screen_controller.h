#pragma once

#include <string>
#include <vector>

#include "screens/animation/ui_animation.h"
#include "screens/screen_controller.h"
#include "services/scores/top_scores.h"
#include "services/web_server.h"

namespace zorva {

/// The screen of the endless mode's top scores: loading, and then the table or an error.
class StatScreenController : public ScreenController {
 public:
  std::string url = web_server::Address("topScores");

  /// It needs a canvas group.
  Ref<SceneObject> loadingPanel;
  /// Parts of the loading panel that move by themselves.
  Ref<SceneObject> loadingSpinner1, loadingSpinner2;
  Ref<SceneObject> contentPanel;
  /// The parent of the rows, within the content panel.
  Ref<SceneObject> contentContainer;
  Ref<SceneObject> errorPanel;
  Ref<Text> errorTextField;
  /// Builds a `ScoreListItem`.
  Template scoreListItemTemplate;
  Ref<Text> yourScoreTextField, yourRankTextField, levelModeText;
  /// Hidden until the title has been tapped ten times.
  std::vector<Ref<SceneObject>> debuggerButtons;

  int playerRank = -1;
  int myBestScore = 0;

  void Reload();
  void GoToTitleScreen();
  /// Deliberately inert.
  void GotoMainMenu() {}
  void OnTitleClicked();
  /// Uploads a random score to the live table.
  void PostTestScore();
  void HideLoadingPanelWithAnimation();

  void HandleButtonClick(GenericButton& button) override;
  void AdjustPositions() override;

 private:
  void OnCreate() override { contentPanel->SetActive(false); }
  void OnStart() override;
  void OnFrame() override;

  Routine GetStats(int levelNumber);
  void ShowReply(TopScores reply);
  Routine CreateGrids(TopScores reply);
  void AddRow(int rankNumber, const TopScores::Row& row);
  void ShowError(std::string_view message1, std::string_view message2);
  void SetLoadingPanel(bool shown);

  int titleClickCount = 0;
  RoutineHandle getStatRoutine, arrangeStatRoutine;
  Ref<UIAnimation> loaderAnim;
};

}  // namespace zorva
