/*
 * Plays one outing from start to finish and reports what went wrong. Run builds a Play, which
 * starts the game, lets the monkey act until the frames are used up, starts the game again when it
 * quits, and in the end looks for a way back. Trouble is thrown as an exception from wherever it
 * is noticed and becomes the report's fault, which ends the outing. The seed decides the player,
 * the server and the gestures through one generator, so the order of the draws matters.
 */
#include "monkey/outing.h"

#include "ads/consent_choice.h"
#include "app/game.h"
#include "content/scenes.h"
#include "foundation/game_manager.h"
#include "foundation/zorv_game_level_manager.h"
#include "monkey/monkey.h"
#include "monkey/way_home.h"
#include "platform/device.h"
#include "platform/scene/callbacks.h"
#include "platform/store.h"
#include "playtest/level_player.h"
#include "playtest/temp_folder.h"
#include "screens/scene_names.h"

namespace zorva::monkey {
namespace {

constexpr const char* kDeadServer = "http://127.0.0.1:1";
constexpr float kOfflineShare = 0.2f;
constexpr float kVeteranShare = 0.6f;
constexpr float kEndlessShare = 0.2f;
constexpr float kRecallChance = 0.1f;
constexpr int kVeteranStarts = 20;

struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

bool IsFinite(const Mat4& placement) {
  for (int column = 0; column < Mat4::length(); ++column) {
    if (glm::any(glm::isnan(placement[column])) || glm::any(glm::isinf(placement[column]))) return false;
  }
  return true;
}

class Play {
 public:
  Play(const Outing& outing, std::ostream* trace) : outing_(outing), trace_(trace), random_(outing.seed) {
    using namespace std::chrono;
    // The start date is fixed, so that the day on which an outing is repeated makes no difference.
    options_.app = {.dataFolder = folder_.Path(), .startDate = sys_days(2024y / March / 5)};
    options_.scene = outing.scene == content::kFirstScene ? "" : outing.scene;
    if (random_.Value() < kOfflineShare) options_.server = kDeadServer;
    isVeteran_ = random_.Value() < kVeteranShare;
  }

  void Run(Report& report) {
    for (int left = outing_.frames; left > 0;) {
      if (!game_ || Device::IsQuitting()) StartGame();
      if (HasStrayed() && random_.Value() < kRecallChance) StartGame();
      // Taken before the gesture, which may change the scene: its frames count for the scene it
      // began in.
      const std::string scene = Scenes::ActiveName();
      const auto before = Time::FrameCount();
      const std::string gesture = monkey_->Act();
      const int frames = int(Time::FrameCount() - before);
      // A gesture may take no frame at all, as HoldKey does, or run past the end, so frames are
      // counted and not gestures.
      left -= frames;
      report.frames[scene] += frames;
      ++report.gestures;
      if (trace_) *trace_ << fmt::format("{} {}: {}", before, scene, gesture) << std::endl;
      Inspect();
    }
    GoHome();
  }

 private:
  void StartGame() {
    EndGame();
    // Grows by the outing's seed plus one at each start, by 5 for seed 4, so a restarted game gets
    // another seed, but one that repeats.
    ++options_.app.seed += outing_.seed;
    game_.emplace(options_);
    driver_.emplace(game_->Platform()).WaitOutRequests();
    // A new monkey deals itself new habits from the same generator.
    monkey_.emplace(game_->Platform(), *driver_, random_, outing_.draws);
    if (!isVeteran_ || !GameManager::instance) return;
    UnlockEverything();
    if (outing_.scene == kLevelScene) StartAnyLevel();
  }

  /// The game has no way back to a sample or an older screen: a player comes back to one by starting the app
  /// on it again, which also sets going a time that a paused level has stopped.
  bool HasStrayed() const { return !IsGameScene(outing_.scene) && IsGameScene(Scenes::ActiveName()); }

  void EndGame() {
    // Reset first, so that what the game logs while it closes is read too.
    game_.reset();
    ReadLog();
  }

  /// Ads and the later levels are out of a new player's reach.
  static void UnlockEverything() {
    Store::SetString(kConsentKey, kNonPersonalisedAds);
    ZorvGameLevelManager::SetIsFirstGameToFalse();
    ZorvGameLevelManager::SetNumberOfTimesAppOpened(kVeteranStarts);
    for (const auto& [category, levels] : GameManager::instance->levels) {
      for (const Level& level : levels) ZorvGameLevelManager::SetUnlocked(category, level.Number());
    }
  }

  void StartAnyLevel() {
    LevelPlayer player(*game_, *driver_);
    if (random_.Value() < kEndlessShare) return player.StartEndless();
    const GameManager& state = *GameManager::instance;
    const std::string stage = state.categoryInfos[random_.Index(state.categoryInfos.size())].name;
    // Adding 1 turns a count from 0 into a level number from 1.
    player.Start(stage, random_.Range(0, state.GetNumberOfLevels(stage)) + 1);
  }

  /// The game's own scenes must lead back to the title, and every other scene at least somewhere.
  void GoHome() {
    // A held key or pointer could get in the way of the search.
    monkey_->Leave();
    const std::string scene(Scenes::ActiveName());
    const bool isGameScene = IsGameScene(scene);
    const bool isLost =
        !Device::IsQuitting() && (isGameScene ? !FindWayHome(*driver_) : !HasWayOut(*driver_));
    // Looked at before the verdict, so that an error which blocked the way is reported rather than
    // the dead end.
    Inspect();
    if (isLost && isGameScene) throw Fault(fmt::format("no way leads from {} to the title", scene));
    if (isLost)
      throw Fault(fmt::format("a dead end in {}: nothing is within reach, and Escape leads nowhere", scene));
    EndGame();
  }

  void ReadLog() {
    for (const std::string& line : log_.Take()) {
      if (trace_) *trace_ << "    " << line << std::endl;
      if (line.starts_with("Caught")) throw Fault(line);
    }
  }

  void Inspect() {
    ReadLog();
    if (CaughtErrorCount() > 0) throw Fault("the frame loop caught an error");
    if (const auto path = MisplacedObject()) throw Fault(fmt::format("the place of {} is no number", *path));
  }

  // Members are destroyed in reverse order: the monkey before the driver it refers to, both before
  // the game, and the game before the log and its folder.
  const Outing& outing_;
  std::ostream* trace_;
  RandomGenerator random_;
  TempFolder folder_;
  LogRecorder log_;
  GameOptions options_;
  bool isVeteran_ = false;
  std::optional<Game> game_;
  std::optional<Driver> driver_;
  std::optional<Monkey> monkey_;
};

}  // namespace

std::string Outing::Command() const {
  // The seed is this round's own and the default is one round, so --rounds is not needed.
  return fmt::format("zorva-monkey --scene {} --seed {} --frames {}{}", scene, seed, frames,
                     draws ? "" : " --no-drawing");
}

Report Run(const Outing& outing, std::ostream* trace) {
  Report report;
  try {
    // The report is filled in place, so the counts up to a fault are kept.
    Play(outing, trace).Run(report);
  } catch (const std::exception& error) {
    report.fault = error.what();
  }
  return report;
}

std::optional<std::string> MisplacedObject() {
  for (const Ref<SceneObject>& object : ActiveObjects()) {
    if (!IsFinite(object->LocalToWorld())) return object->Path();
  }
  return std::nullopt;
}

std::vector<std::string> AllScenes() {
  content::RegisterScenes();
  std::vector<std::string> names = Scenes::Names();
  ResetPerRunState();
  return names;
}

}  // namespace zorva::monkey
