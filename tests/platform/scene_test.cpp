#include "support/scene_test.h"

#include "platform/device.h"
#include "platform/error.h"

namespace zorva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

constexpr Message<int> kWholePing{"Ping"};
constexpr Message<float> kRealPing{"Ping"};

Lines& trace = PerRun<Lines>();

Lines TakeTrace() { return std::exchange(trace, {}); }

/// Writes down its callbacks, and does what a test asks of it in one of them.
class Probe : public Component {
 public:
  static inline Ref<Probe> instance;

  Probe() { Listen(kWholePing, &Probe::OnPing); }

  void Note(const std::string& event) {
    trace.push_back(Name() + ":" + event);
    if (event == actsIn) action(*this);
  }
  void Early() { Note("early"); }
  void Late() { Note("late"); }

  Routine Steps() {
    Note("begun");
    co_await NextFrame();
    Note("resumed");
    co_await Inner(0.1f);
    co_await EndOfFrame();
    Note("ended");
  }
  Routine Inner(float seconds) {
    co_await Seconds(seconds);
    Note("waited");
  }
  Routine After(RoutineHandle other) {
    co_await other;
    Note("joined");
  }

  std::string actsIn;
  std::function<void(Probe&)> action;

 private:
  void OnPing(int value) { Note("ping" + std::to_string(value)); }
};

class LifeProbe : public Probe {
  void OnCreate() override { Note("create"); }
  void OnActivated() override { Note("on"); }
  void OnStart() override { Note("start"); }
  void OnFixedStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("lateFrame"); }
  void OnDeactivated() override { Note("off"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnAppPaused(bool paused) override { Note(paused ? "paused" : "unpaused"); }
};

template <class T = Probe>
T& Make(const std::string& name) {
  return SceneObject::Create(name).Add<T>();
}

using SceneRules = SceneTest;

TEST_F(SceneRules, AFrameRunsInOrder) {
  auto& probe = Make<LifeProbe>("a");
  probe.Run(probe.Inner(0));
  probe.Schedule(&Probe::Early, 0);
  Destroy(probe.Object());
  Frames(1);
  EXPECT_THAT(trace, ElementsAre("a:create", "a:on", "a:start", "a:step", "a:step", "a:frame", "a:waited",
                                 "a:early", "a:lateFrame", "a:off", "a:destroyed"));
}

TEST_F(SceneRules, ABuildStandsWholeBeforeCreationAndWhatIsOffWaits) {
  Ref<SceneObject> hidden;
  Build([&] {
    auto& first = Make<LifeProbe>("first");
    first.actsIn = "create";
    first.action = [](Probe&) { EXPECT_TRUE(FindObject("last") && !FindObject("hidden")); };
    hidden = Make<LifeProbe>("hidden").Object();
    hidden->SetActive(false);
    Make<LifeProbe>("last");
    EXPECT_THAT(trace, IsEmpty());
  });
  EXPECT_THAT(TakeTrace(), ElementsAre("first:create", "first:on", "last:create", "last:on"));
  hidden->SetActive(true);
  EXPECT_THAT(trace, ElementsAre("hidden:create", "hidden:on"));
}

TEST_F(SceneRules, AnyCallbackMayThrowOrDestroyItselfAndItsNeighbours) {
  int errors = 0;
  for (const char* callback : {"create", "on", "start", "step", "frame", "lateFrame", "off", "destroyed"}) {
    SCOPED_TRACE(callback);
    Ref<SceneObject> root;
    Build([&] {
      root = SceneObject::Create("root");
      auto& vandal = root->AddChild("vandal").Add<LifeProbe>();
      root->AddChild("neighbour").Add<LifeProbe>();
      vandal.actsIn = callback;
      vandal.action = [root](Probe& self) {
        DestroyNow(root);
        self.Object().AddChild("orphan").Add<LifeProbe>();
        throw std::runtime_error("boom");
      };
    });
    Frames(1);
    Destroy(root);
    Frames(1);
    EXPECT_EQ(Driver::Count().objects, 0);
    EXPECT_EQ(TimesLogged("LifeProbe on root/vandal: boom"), ++errors);
  }
  ExpectErrors(errors);
}

TEST_F(SceneRules, HandlesEmptyAtTheEndOfTheFrameAndThenThrow) {
  const Ref<Probe> probe = Make("a");
  Destroy(probe->Object());
  EXPECT_TRUE(probe);
  Frames(1);
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Early(), EngineError);
}

TEST_F(SceneRules, RoutinesRunAtOnceNestAndJoin) {
  auto& probe = Make("a");
  probe.Run(probe.After(probe.Run(probe.Steps())));
  EXPECT_THAT(TakeTrace(), ElementsAre("a:begun"));
  Frames(3);
  EXPECT_THAT(TakeTrace(), ElementsAre("a:resumed"));
  Frames(2);
  EXPECT_THAT(TakeTrace(), ElementsAre("a:waited", "a:ended", "a:joined"));
  EXPECT_EQ(Driver::Count().routines, 0);
}

TEST_F(SceneRules, AnErrorInANestedRoutineEndsTheWholeOfIt) {
  auto& probe = Make("a");
  probe.actsIn = "waited";
  probe.action = [](Probe&) { throw std::runtime_error("boom"); };
  probe.Run(probe.Steps());
  Wait(1);
  EXPECT_THAT(trace, ElementsAre("a:begun", "a:resumed", "a:waited"));
  ExpectErrors(1);
}

TEST_F(SceneRules, SwitchingOffEndsRoutinesButNotDelayedCalls) {
  auto& probe = Make("a");
  probe.Run(probe.Inner(0.1f));
  probe.Schedule(&Probe::Late, 0.1f);
  probe.Object().SetActive(false);
  Wait(0.1f);
  probe.Object().SetActive(true);
  Wait(1);
  EXPECT_THAT(trace, ElementsAre("a:late"));
}

TEST_F(SceneRules, DelayedCallsCountGameTimeAndAreCancelledByMethod) {
  auto& probe = Make("a");
  probe.Schedule(&Probe::Late, 0.1f);
  probe.Schedule(&Probe::Early, 0.49f);
  probe.Reschedule(&Probe::Late, 0.5f);
  Time::SetScale(0);
  Wait(1);
  Time::SetScale(1);
  Frames(14);
  EXPECT_THAT(trace, IsEmpty());
  Frames(1);
  EXPECT_THAT(trace, ElementsAre("a:early", "a:late"));
}

TEST_F(SceneRules, MessagesAreTypedAndReachActiveObjects) {
  Make("a");
  Make("off").Object().SetActive(false);
  Broadcast(kRealPing, 1.0f);
  Broadcast(kWholePing, 2);
  EXPECT_THAT(trace, ElementsAre("a:ping2"));
}

TEST_F(SceneRules, EventHandlersEndWithTheirOwner) {
  Event<int> event;
  auto& kept = Make("kept");
  auto& gone = Make("gone");
  event.Add(kept, &Probe::Early);
  event.Add(kept, &Probe::Early);
  event.Add(kept, &Probe::Late);
  event.Add(gone, &Probe::Late);
  event.Remove(kept, &Probe::Early);
  DestroyNow(gone);
  event(1);
  EXPECT_THAT(trace, ElementsAre("kept:early", "kept:late"));
}

TEST_F(SceneRules, AHandlerKeepsItsOwnStateFromOneCallToTheNextEvenWhileTheListChanges) {
  Event<> event;
  auto& owner = Make("owner");
  std::vector<int> counts;
  event.Add(owner, [&counts, count = 0]() mutable { counts.push_back(++count); });
  event();
  // One that adds another handler as it runs.
  event.Add(owner, [&event, &owner] { event.Add(owner, [] {}); });
  event();
  event();
  EXPECT_THAT(counts, ElementsAre(1, 2, 3));
  EXPECT_EQ(event.Count(), 4u);
}

TEST_F(SceneRules, LoadsReplaceAllButSurvivorsAndASingletonKeepsItsFirst) {
  Scenes::Register({"Room", [] {
                      auto& singleton = Make<LifeProbe>("singleton");
                      singleton.actsIn = "create";
                      singleton.action = [](Probe& self) { SurviveAsSingleton(Probe::instance, self); };
                      Make("furniture");
                    }});
  app->Open("Room");
  const Ref<Probe> first = Probe::instance;
  const Ref<SceneObject> furniture = FindObject("furniture");

  Scenes::Load("Nowhere");
  const auto load = Scenes::LoadAsync("Room");
  load->allowSceneActivation = false;
  Wait(1);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_TRUE(furniture);
  load->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_FALSE(furniture);
  EXPECT_THAT(FindComponents<LifeProbe>(), ElementsAre(first));
  EXPECT_EQ(TimesLogged("no scene named \"Nowhere\""), 1);
}

TEST_F(SceneRules, ACoverPausesAllButOverlays) {
  Make<LifeProbe>("game");
  Frames(1);
  Make<LifeProbe>("ad").Object().layer = kOverlayLayer;
  TakeTrace();
  const float before = Time::Now();
  Device::BeginCover();
  Frames(1);
  EXPECT_THAT(trace, ElementsAre("game:paused", "ad:paused", "ad:start", "ad:frame", "ad:lateFrame"));
  EXPECT_EQ(Time::Now(), before);
  EXPECT_GT(Time::RealNow(), before);
}

TEST_F(SceneRules, AStallIsCaughtUpOnlyInPartAndANewRunStartsClean) {
  Make<LifeProbe>("a");
  app->Frame(5);
  EXPECT_EQ(std::ranges::count(trace, "a:step"), 6);
  Restart();
  EXPECT_THAT(trace, IsEmpty());
  EXPECT_EQ(Time::RealNow(), 0);
}

TEST_F(SceneRules, PlacementsComposeAndSurviveANewParent) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.SetPosition({1, 2, 3});
  parent.SetEulerAngles({0, 0, 90});
  parent.SetLocalScale(Vec3(2));
  SceneObject& child = parent.AddChild("child", {1, 0, 0});
  EXPECT_LT(glm::distance(child.Position(), Vec3(1, 4, 3)), 1e-5f);
  child.SetParent(nullptr);
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(1, 4, 3)), 1e-5f);
  EXPECT_NEAR(child.LocalEulerAngles().z, 90, 1e-3f);
  EXPECT_EQ(child.LocalScale(), Vec3(2));

  for (const Vec3 angles : {Vec3(30, 200, 75), Vec3(90, 40, 0), Vec3(350, 0, 181)}) {
    EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
  }
}

TEST_F(SceneRules, AChildMovesToAPlaceAmongItsSiblingsOrToTheNearestEnd) {
  SceneObject& parent = SceneObject::Create("parent");
  for (const char* name : {"a", "b", "c"}) parent.AddChild(name);
  const auto order = [&parent] {
    std::string names;
    for (const SceneObject* child : parent.ChildList()) names += child->name;
    return names;
  };
  for (const auto& [name, index, expected] :
       {std::tuple{"c", 0, "cab"}, {"c", 1, "acb"}, {"a", 2, "cba"}, {"a", 7, "cba"}, {"b", -1, "bca"}}) {
    parent.FindChild(name)->SetSiblingIndex(index);
    EXPECT_EQ(order(), expected) << name << " to " << index;
  }
}

}  // namespace
}  // namespace zorva
