#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"

namespace zorva {

using GameEvent = Event<>;
using ObjectStartedEvent = Event<Ref<SceneObject>>;

/// The event bus of the older game screen, and the list of objects that must start before its game does.
class GameEventManager {
 public:
  static inline auto& GameStart = PerRun<GameEvent>();
  static inline auto& GameInitialize = PerRun<GameEvent>();
  static inline auto& GamePause = PerRun<GameEvent>();
  static inline auto& GameUnpause = PerRun<GameEvent>();
  static inline auto& GameOverLost = PerRun<GameEvent>();
  static inline auto& GameOverWin = PerRun<GameEvent>();
  static inline auto& BossDefeat = PerRun<GameEvent>();
  static inline auto& ObjectStarted = PerRun<ObjectStartedEvent>();
  /// Raised with no object.
  static inline auto& AllAwaitedObjectsStarted = PerRun<ObjectStartedEvent>();

  static constexpr std::string_view GameStateGenerating = "GameStateGenerating";
  static constexpr std::string_view GameStatePlaying = "GameStatePlaying";
  static constexpr std::string_view GameStatePaused = "GameStatePaused";
  static constexpr std::string_view GameStateSolving = "GameStateSolving";
  static constexpr std::string_view GameStateGameOverLost = "GameStateGameOverLost";
  static constexpr std::string_view GameStateGameOverWin = "GameStateGameOverWin";

  static inline auto& state = PerRun(std::string(GameStateGenerating));
  static inline auto& dialogIsVisible = PerRun(false);
  static inline auto& timeSinceLastClick = PerRun(0.0f);
  static inline auto& timeWhenGameActionStarted = PerRun(0.0f);

  static void TriggerGameStart();
  static void TriggerGameInitialize() { GameInitialize(); }
  static void TriggerGamePause() { GamePause(); }
  static void TriggerGameUnpause() { GameUnpause(); }
  static void TriggerBossDefeat() { BossDefeat(); }
  static void TriggerGameOverLost();
  static void TriggerGameOverWin();

  /// An object that is added twice must report twice.
  static void AddStartedObjectToWaitFor(const Ref<SceneObject>& object);
  /// Reports that the object has started; when none is awaited after that, all have.
  static void TriggerObjectStartedEvent(const Ref<SceneObject>& object);

  /// Leaves the wait list and the handlers of `BossDefeat` and `AllAwaitedObjectsStarted`.
  static void RemoveAllDelegates();
  static void ListDelegates();

 private:
  static inline auto& startedObjectsToWaitFor = PerRun<std::vector<Ref<SceneObject>>>();
};

}  // namespace zorva
