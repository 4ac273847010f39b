/*
 * Follows the event bus from a list of awaited objects to the start of play, through handlers that
 * belong to a spawned component.
 */
#include "foundation/game_event_manager.h"

#include "support/scene_test.h"

namespace zorva {
namespace {

using Bus = GameEventManager;
using EventBus = SceneTest;

TEST_F(EventBus, TheGameStartsOnceEveryAwaitedObjectHasReportedOrGone) {
  Component& screen = Spawn<Component>();
  SceneObject& doomed = SceneObject::Create("Doomed");
  int reports = 0;
  Bus::ObjectStarted.Add(screen, [&](Ref<SceneObject>) { ++reports; });
  Bus::AllAwaitedObjectsStarted.Add(screen, [](Ref<SceneObject>) { Bus::TriggerGameStart(); });
  // The screen is listed twice; its first report leaves the game generating, and its second starts
  // it.
  for (SceneObject* object : {&screen.Object(), &screen.Object(), &doomed}) {
    Bus::AddStartedObjectToWaitFor(object);
  }
  DestroyNow(doomed);

  Bus::TriggerObjectStartedEvent(SceneObject::Create("Stranger"));
  Bus::TriggerObjectStartedEvent(screen.Object());
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(Bus::state, Bus::GameStateGenerating);

  // The wait list and its handlers outlast this.
  Bus::RemoveAllDelegates();
  Wait(1);
  // Reports stay at 2 because the ObjectStarted handler is gone, yet this report still starts the
  // game.
  Bus::TriggerObjectStartedEvent(screen.Object());
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(Bus::state, Bus::GameStatePlaying);
  EXPECT_EQ(Bus::timeWhenGameActionStarted, Time::Now());
}

}  // namespace
}  // namespace zorva
