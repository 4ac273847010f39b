/*
 * Fetches the remote settings and exchanges best scores with the server. OnStart fetches only
 * while the run's shared flag is unset, and Apply spreads the parsed values to this object, the
 * level's GUI, the game settings and the title screen. Saving and loading scores both go through
 * Post, which sends a form, waits and logs the reply. Each of the two has its own routine handle,
 * so a new save replaces only an earlier save, and a new load only an earlier load.
 */
#include "services/server_settings.h"

#include "ads/generic_game_settings.h"
#include "foundation/zorv_game_level_manager.h"
#include "screens/startup/title_screen_controller.h"
#include "services/checksum.h"
#include "tower/hud/level_gui_manager.h"

namespace zorva {
namespace {

using Records = ZorvGameLevelManager;

constexpr float kSettingsTimeoutSeconds = 5;
constexpr float kSaveTimeoutSeconds = 2;
constexpr float kLoadTimeoutSeconds = 5;

}  // namespace

void ServerSettings::OnStart() {
  Log("ServerSettings::OnStart hasSettingsBeenLoaded={}", hasSettingsBeenLoaded);
  if (!hasSettingsBeenLoaded) Run(GetSettings());
}

Routine ServerSettings::GetSettings() {
  const auto call = web_server::Send(web_server::Uncached(url), kSettingsTimeoutSeconds);
  co_await web_server::Reply(call);
  if (call->Failed()) co_return Log("GetSettings error {}", call->Error());

  Log("CONFIG:{}", call->Body());
  const RemoteSettings settings = ParseRemoteSettings(call->Body());
  Log("num of lines= {}", settings.pieceCount);
  Apply(settings);
}

void ServerSettings::Apply(const RemoteSettings& settings) {
  // A reply without an integer value does not count as loaded, so the next OnStart fetches again.
  // Whatever else it holds is still applied below.
  if (settings.hasIntegerValue) hasSettingsBeenLoaded = true;
  // A setting that the reply leaves out keeps its present value, here and in the switches below.
  fetchScores = settings.fetchScores.value_or(fetchScores);
  if (settings.unlimitedRewardMessage)
    LevelGuiManager::unlimitedRewardMessage = *settings.unlimitedRewardMessage;

  const auto switches = GenericGameSettings::instance;
  // Without the game settings object the values above are still kept, but the title screen is not
  // told.
  if (!switches) return;
  switches->fetchScores = fetchScores;
  switches->allowInterstitialForReward =
      settings.allowInterstitialForReward.value_or(switches->allowInterstitialForReward);
  // Comes last, when this object and the switches already agree on the new value.
  if (const auto title = FindComponent<TitleScreenController>()) title->EnableOrDisableStatButton();
}

void ServerSettings::SaveInfiniteModeScore(int score) {
  SaveLevelModeScore(Records::kEndlessLevelNumber, score);
}

void ServerSettings::SaveLevelModeScore(int levelNumber, int score) {
  // Ends only the waiting and logging of an earlier save; its call lives on in `posts_`.
  saveRoutine.Stop();
  saveRoutine = Run(SaveScoreRoutine(levelNumber, score));
}

void ServerSettings::LoadInfiniteModeScore(int score) {
  LoadLevelModeScore(Records::kEndlessLevelNumber, score);
}

void ServerSettings::LoadLevelModeScore(int levelNumber, int /*score*/) {
  loadRoutine.Stop();
  loadRoutine = Run(LoadScoreRoutine(levelNumber, StoredBestScore(levelNumber)));
}

// Not a coroutine itself: the checksum and the log line are made at once, during the call, and the
// routine returned is the one from Post.
Routine ServerSettings::SaveScoreRoutine(int levelNumber, int score) {
  const std::string checksum = GetChecksum(score);
  Log("ServerSettings::SaveScoreRoutine levelNumber={} score={} cs={}", levelNumber, score, checksum);
  return Post(
      "SaveScoreRoutine", saveScoreUrl, kSaveTimeoutSeconds,
      {{"levelNumber", std::to_string(levelNumber)}, {"score", std::to_string(score)}, {"cs", checksum}});
}

Routine ServerSettings::LoadScoreRoutine(int levelNumber, int previousBestScore) {
  return Post("LoadScoreRoutine", loadScoreUrl, kLoadTimeoutSeconds,
              {{"score", std::to_string(previousBestScore)}, {"levelNumber", std::to_string(levelNumber)}});
}

// The prefix is a view that is used after the wait, so its text must outlive the routine; both
// callers pass literals. The address and the form are taken by value and moved into the call.
Routine ServerSettings::Post(std::string_view logPrefix, std::string address, float timeoutSeconds,
                             HttpFields form) {
  const auto call = web_server::Send(std::move(address), timeoutSeconds, std::move(form));
  // The list is a second owner for calls whose routine may be stopped, which destroys the
  // routine's own pointer. Finished calls are dropped at each new post, so the list does not grow
  // with the number of scores sent.
  std::erase_if(posts_, [](const auto& post) { return post->IsDone(); });
  posts_.push_back(call);
  co_await web_server::Reply(call);
  if (call->Failed()) {
    LogError("{} error {}", logPrefix, call->Error());
  } else {
    Log("{} reply {}", logPrefix, call->Body());
  }
}

std::string ServerSettings::GetChecksum(int score) { return ChecksumRule::FromSettings().Of(score); }

int ServerSettings::StoredBestScore(int levelNumber) {
  // Level 7, for example, reads the record of level 7 in "STAGE1", and the endless number reads
  // its own category.
  const bool isEndless = levelNumber == Records::kEndlessLevelNumber;
  return Records::GetHighScore(isEndless ? Records::kEndlessCategory : "STAGE1", levelNumber);
}

}  // namespace zorva
