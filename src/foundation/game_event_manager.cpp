/*
 * Raises the game's events and tracks which objects must still report that they have started. The
 * start and game over triggers write `state` before they raise their event, so handlers already
 * read the new value.
 */
#include "foundation/game_event_manager.h"

namespace zorva {

void GameEventManager::TriggerGameStart() {
  state = GameStatePlaying;
  timeWhenGameActionStarted = Time::Now();
  GameStart();
}

void GameEventManager::TriggerGameOverLost() {
  state = GameStateGameOverLost;
  GameOverLost();
}

void GameEventManager::TriggerGameOverWin() {
  state = GameStateGameOverWin;
  GameOverWin();
}

void GameEventManager::AddStartedObjectToWaitFor(const Ref<SceneObject>& object) {
  startedObjectsToWaitFor.push_back(object);
}

void GameEventManager::TriggerObjectStartedEvent(const Ref<SceneObject>& object) {
  // Handlers run before the list is checked, so one that adds another object here still holds back
  // the final event.
  ObjectStarted(object);

  auto& awaited = startedObjectsToWaitFor;
  if (const auto found = std::ranges::find(awaited, object); found != awaited.end()) awaited.erase(found);
  // An object that was destroyed before it started would hold up every later game.
  std::erase(awaited, nullptr);
  // Also raised when an object that was never awaited reports while the list is empty.
  if (awaited.empty()) AllAwaitedObjectsStarted(nullptr);
}

void GameEventManager::RemoveAllDelegates() {
  for (GameEvent* event :
       {&GameStart, &GameInitialize, &GamePause, &GameUnpause, &GameOverLost, &GameOverWin}) {
    event->Clear();
  }
  ObjectStarted.Clear();
  dialogIsVisible = false;
}

void GameEventManager::ListDelegates() { Log("GameInitialize: {} handlers", GameInitialize.Count()); }

}  // namespace zorva
