/*
 * Queries the server for the endless mode's top scores and shows a loading panel, a table or an
 * error. Reload resets the screen and starts GetStats, which sends the stored best score and hands
 * the parsed reply to ShowReply. From there CreateGrids builds the rows in a second routine, while
 * the content panel stays hidden until the table is complete. Both routines are held in handles,
 * so that a new Reload can stop whatever the last one left running. Failures at each stage end in
 * ShowError.
 */
#include "services/scores/stat_screen_controller.h"

#include "foundation/sound/sound_fx_manager.h"
#include "foundation/zorv_game_level_manager.h"
#include "platform/input.h"
#include "platform/random.h"
#include "screens/animation/overlay_fade.h"
#include "screens/buttons/generic_button.h"
#include "screens/menus/screen_ui_manager.h"
#include "screens/scene_names.h"
#include "screens/startup/loading_screen_controller.h"
#include "services/scores/score_list.h"
#include "services/server_settings.h"

namespace zorva {
namespace {

constexpr float kQueryTimeoutSeconds = 15;
constexpr float kLoaderFadeSeconds = 1.5f;
constexpr int kTapsForDebugButtons = 10;
constexpr int kLowestTestScore = 50;
constexpr int kHighestTestScore = 3599;

constexpr std::string_view kFetchError =
    "Could not fetch scores.\nPlease make sure you're connected to the internet.\nPlease try again.";
constexpr std::string_view kDataError = "Data error.\nPlease try again.";
constexpr std::string_view kRowError = "Could not parse data.";

}  // namespace

void StatScreenController::OnStart() {
  Time::SetScale(1);
  for (const auto& button : debuggerButtons) SetActive(button, false);
  ShowBannerAd(true);
  Reload();
}

void StatScreenController::OnFrame() {
  SectionController::OnFrame();
  if (!Input::KeyDown(Key::Escape)) return;
  if (const auto manager = FindComponent<ScreenUIManager>()) manager->LoadTitleScene();
}

void StatScreenController::AdjustPositions() {
  if (const auto grid = contentContainer->GetComponent<ScoreGrid>()) grid->AdjustLayout();
  RecordScreenSize();
}

void StatScreenController::HandleButtonClick(GenericButton& button) {
  Log("StatScreenController::HandleButtonClick {}", button.Name());
}

void StatScreenController::Reload() {
  // A table that is still being built would go on into the emptied one.
  arrangeStatRoutine.Stop();
  // A query that is still waiting would otherwise hand its late reply to ShowReply and start a
  // second table.
  getStatRoutine.Stop();
  SetLoadingPanel(true);
  contentPanel->SetActive(false);
  for (const Ref<SceneObject>& row : contentContainer->Children()) DestroyNow(row);
  errorPanel->SetActive(false);
  if (SoundFxManager::mInstance) SoundFxManager::mInstance->StopAllSounds();
  getStatRoutine = Run(GetStats(ZorvGameLevelManager::kEndlessLevelNumber));
}

Routine StatScreenController::GetStats(int levelNumber) {
  // Kept in a member because AddRow compares the rows with it long after the query has been sent.
  myBestScore = ServerSettings::StoredBestScore(levelNumber);
  levelModeText->text = levelNumber > 0 ? fmt::format("LEVEL {}", levelNumber) : "INFINITE MODE";
  yourScoreTextField->text = fmt::format("YOUR BEST SCORE: <color=#12B79DFF>{}</color>", myBestScore);

  const HttpFields query{{"levelNumber", std::to_string(levelNumber)},
                         {"score", std::to_string(myBestScore)},
                         {"limit", std::to_string(TopScores::kLimit)}};
  const auto call = web_server::Send(web_server::Uncached(url), kQueryTimeoutSeconds, query);
  co_await web_server::Reply(call);
  if (call->Failed()) co_return ShowError(kFetchError, call->Error());
  Log("StatScreenController::GetStats {}", call->Body());
  ShowReply(ParseTopScores(call->Body()));
}

void StatScreenController::ShowReply(TopScores reply) {
  // Only these two faults stop here. A BadRow reply goes on, since its rank can be shown, and
  // CreateGrids reports it at the end.
  if (reply.fault == TopScores::Fault::Refused) return ShowError(kFetchError, reply.detail);
  if (reply.fault == TopScores::Fault::Unreadable) return ShowError(kDataError, reply.detail);
  playerRank = reply.playerRank;
  yourRankTextField->text = fmt::format("RANK: <color=#FFD800FF>{}</color>", playerRank);
  arrangeStatRoutine = Run(CreateGrids(std::move(reply)));
}

// Takes the reply by value, so that the rows live in the routine itself across its waits.
Routine StatScreenController::CreateGrids(TopScores reply) {
  int rankNumber = 0;
  for (const TopScores::Row& row : reply.rows) {
    AddRow(++rankNumber, row);
    // Spreads the work over frames, one row in each; with the parser's limit of 12 rows the table
    // takes at most 12 waits.
    co_await NextFrame();
  }
  // If row 3 is bad, rows 1 and 2 have been built by now, but they stay unseen because the content
  // panel was never switched on.
  if (reply.fault == TopScores::Fault::BadRow) co_return ShowError(kRowError, reply.detail);

  // The cells are fitted and the content is switched on before the fade begins, so that the
  // loading panel uncovers a finished table. It is switched off only when its 1.5 seconds are
  // over.
  AdjustPositions();
  contentPanel->SetActive(true);
  RestartFade(loaderAnim, *loadingPanel, 1, 0, kLoaderFadeSeconds)
      .OnAnimationFinished.Add(*this, &StatScreenController::HideLoadingPanelWithAnimation);
}

void StatScreenController::AddRow(int rankNumber, const TopScores::Row& row) {
  ScoreListItem& item =
      *Instantiate(scoreListItemTemplate, {.parent = contentContainer}).GetComponent<ScoreListItem>();
  item.Initialize(rankNumber, row.levelNumber, row.score, row.count);
  // Compares the score alone, not the level or the player, so every row with a score equal to the
  // stored best is marked.
  const bool isMine = row.score == myBestScore;
  item.ShowHighlight(isMine);
  if (isMine) item.PlayAnimation();
}

// Leaves the error panel as the only one of the three that is on. It stays until the next Reload
// hides it.
void StatScreenController::ShowError(std::string_view message1, std::string_view message2) {
  contentPanel->SetActive(false);
  SetLoadingPanel(false);
  errorPanel->SetActive(true);
  errorTextField->text = fmt::format("{}\n\nDetail:\n{}", message1, message2);
}

void StatScreenController::HideLoadingPanelWithAnimation() { SetLoadingPanel(false); }

void StatScreenController::SetLoadingPanel(bool shown) {
  // The running fade has to go first, or it would keep changing the alpha that is set below. The
  // alpha returns to 1 because a finished fade leaves it at 0, and the next Reload would then show
  // an invisible panel.
  DiscardFade(loaderAnim);
  loadingPanel->GetComponent<CanvasGroup>()->alpha = 1;
  loadingPanel->SetActive(shown);
}

void StatScreenController::GoToTitleScreen() { LoadingScreenController::LoadThrough(kTitleScene); }

void StatScreenController::OnTitleClicked() {
  // Nine taps are merely counted, however far apart they are; the tenth shows the buttons and
  // starts the count again.
  if (++titleClickCount < kTapsForDebugButtons) return;
  titleClickCount = 0;
  for (const auto& button : debuggerButtons) SetActive(button, true);
}

void StatScreenController::PostTestScore() {
  const auto server = ServerSettings::Instance();
  if (!server) return;
  // The score goes to the server without touching the stored best, so the best score shown and the
  // highlight still follow the old value.
  server->SaveInfiniteModeScore(Random::Range(kLowestTestScore, kHighestTestScore + 1));
  Reload();
}

}  // namespace zorva
