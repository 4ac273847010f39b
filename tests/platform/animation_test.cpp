/*
 * Checks the easing functions, paths and curves as plain calculations, and then tweens and
 * animators on scene objects as time passes. The scene tests wait a set time and compare the
 * position, scale or angle with the value worked out for that moment, mostly with linear easing so
 * that the sums stay simple. Completion callbacks are counted, as a tween that is replaced,
 * stopped or orphaned must end without calling them.
 */
#include "platform/animator.h"
#include "platform/error.h"
#include "platform/tween.h"
#include "support/scene_test.h"

namespace zorva {
namespace {

// Linear, so that a share of the time is the same share of the way.
TweenArgs Steady(float time, std::function<void()> onComplete = {}) {
  return {.time = time, .ease = Ease::Linear, .onComplete = std::move(onComplete)};
}

TEST(Ease, EachRunsFromZeroToOneWithoutAJump) {
  // A quarter of the way tells an ease from its mirror image: InQuad gives 0.25 * 0.25 = 0.0625,
  // and OutQuad 1 - 0.75 * 0.75 = 0.4375. InOutBack is below zero here because it first swings
  // back.
  const std::pair<Ease, float> atAQuarter[] = {
      {Ease::Linear, 0.25f},       {Ease::InSine, 0.0761f},    {Ease::OutSine, 0.3827f},
      {Ease::InOutSine, 0.1464f},  {Ease::InQuad, 0.0625f},    {Ease::OutQuad, 0.4375f},
      {Ease::InOutQuad, 0.125f},   {Ease::InCubic, 0.0156f},   {Ease::OutCubic, 0.5781f},
      {Ease::OutExpo, 0.8232f},    {Ease::OutBack, 0.8174f},   {Ease::InOutBack, -0.0997f},
      {Ease::OutElastic, 0.9116f}, {Ease::OutBounce, 0.4727f},
  };
  for (const auto& [ease, expected] : atAQuarter) {
    SCOPED_TRACE(int(ease));
    EXPECT_NEAR(Evaluate(ease, 0.25f), expected, 1e-3f);
    for (int i = 0; i < 1000; ++i) {
      // Neighbouring samples lie a thousandth apart, so even the steep eases change by less than
      // 0.02 between them, while a gap between two branches of a formula would show.
      ASSERT_NEAR(Evaluate(ease, float(i) / 1000), Evaluate(ease, float(i + 1) / 1000), 0.02f) << i;
    }
  }
}

TEST(Curves, PassThroughTheirPointsAndStayLevelBeyond) {
  const std::vector<Vec3> path{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
  EXPECT_EQ(tween::PointOnPath(path, 0.5f), path[1]);
  EXPECT_EQ(tween::PointOnPath(path, 7), path[2]);
  // The path bends between its points: a straight line from the first to the second would have y =
  // 1 here.
  EXPECT_EQ(tween::PointOnPath(path, 0.25f), Vec3(0.5f, 1.25f, 0));

  // The keys are pairs of time and value. Before the first key its value holds, time 2 lies midway
  // between 10 and 20, and of the two keys at time 3 the later one counts.
  const AnimationCurve curve{{{1, 10}, {3, 20}, {3, 50}}};
  EXPECT_EQ(curve.Evaluate(0), 10);
  EXPECT_EQ(curve.Evaluate(2), 15);
  EXPECT_EQ(curve.Evaluate(3), 50);
}

class TweenTest : public SceneTest {
 protected:
  SceneObject& object = SceneObject::Create("Tweened");
  int completions = 0;
  std::function<void()> count = [this] { ++completions; };
};

TEST_F(TweenTest, StartsFromWhereTheDelayFindsItAndTouchesOnlyItsAxes) {
  tween::MoveAxesTo(object, {.x = 10}, {.time = 1, .delay = 0.5f, .ease = Ease::Linear, .onComplete = count});
  Wait(0.4f);
  object.SetX(2);
  Wait(0.6f);
  // One second in, the delay is over and half of the move is done. Starting from 2, where the
  // object was put during the delay, that is 2 + 8 / 2 = 6; from 0 it would be 5.
  EXPECT_NEAR(object.Position().x, 6, 1e-3f);
  object.SetY(3);
  Wait(0.5f);
  EXPECT_EQ(object.Position(), Vec3(10, 3, 0));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween::IsRunning(object));
}

TEST_F(TweenTest, ANewTweenReplacesOnlyItsOwnKind) {
  object.SetEulerAngles({0, 0, 350});
  tween::MoveTo(object, {9, 9, 9}, Steady(1, count));
  tween::RotateTo(object, {0, 0, 30}, Steady(1));
  // Replaces the MoveTo above, whose callback must then never run, but leaves the rotation going.
  tween::MoveBy(object, {2, 0, 0}, Steady(0.5f));
  tween::PunchScale(object, Vec3(1), Steady(1));
  Wait(0.1f);
  ASSERT_GT(object.LocalScale().x, 1.5f);
  // Begins while the first punch still has the object stretched. The scale must nevertheless
  // settle at 1, not at the size found here.
  tween::PunchScale(object, Vec3(1), Steady(0.5f));
  Wait(0.4f);
  // From 350 to 30 the short way is 40 degrees through zero, so half the time brings it to 10.
  EXPECT_NEAR(object.EulerAngles().z, 10, 0.01f);
  Wait(1);
  EXPECT_EQ(object.Position(), Vec3(2, 0, 0));
  EXPECT_EQ(object.LocalScale(), Vec3(1));
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, WaitsWhilePausedOrOffUnlessItIgnoresTheTimeScale) {
  Color shade;
  tween::ScaleTo(object, Vec3(3), Steady(1));
  tween::ColorTo(object, kBlack, kRed, [&](Color color) { shade = color; },
                 {.time = 0.5f, .ignoreTimeScale = true});
  Time::SetScale(0);
  Wait(1);
  EXPECT_EQ(shade, kRed);
  Time::SetScale(1);
  object.SetActive(false);
  Wait(1);
  object.SetActive(true);
  Wait(0.5f);
  // Neither the second at time scale 0 nor the second switched off counted, so only 0.5 seconds of
  // the tween have passed: halfway from 1 to 3.
  EXPECT_NEAR(object.LocalScale().x, 2, 1e-3f);
}

TEST_F(TweenTest, EndsSilentlyWhenStoppedOrOrphanedAndSurvivesItsCallbacks) {
  SceneObject& stopped = SceneObject::Create("Stopped");
  SceneObject& doomed = SceneObject::Create("Doomed");
  tween::MoveTo(stopped, Vec3(1), Steady(1, count));
  // Destroys its own target from within its update. Though it lasts no time at all, it must not
  // report completion.
  tween::ValueTo(
      doomed, 0, 1, [&](float) { DestroyNow(doomed); }, Steady(0, count));
  // Moves a living object but belongs to a component of the doomed one, and ends along with it.
  tween::MoveTo(object, Vec3(1), {.owner = doomed.Add<Animator>(), .onComplete = count});
  // The callback stops another tween, starts a new one of its own kind on the same object and then
  // throws. The new tween must still reach 5, and the error is logged once.
  tween::ScaleTo(object, Vec3(2), Steady(0.1f, [&] {
                   tween::Stop(stopped);
                   tween::ScaleTo(object, Vec3(5), Steady(0.1f));
                   throw EngineError("clumsy");
                 }));
  Wait(2);
  ExpectErrors(1);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(object.LocalScale(), Vec3(5));
  // Stopped after 0.1 of its one second, it stays where it was.
  EXPECT_NEAR(stopped.Position().x, 0.1f, 1e-3f);
}

class AnimatorTest : public SceneTest {
 protected:
  static AnimatorControllerPtr Controller() {
    using enum AnimatorController::Transition::When;
    // Makes the pose tell the state and the share of it played: x is 0 to 1 in Idle, 10 to 11 in
    // Press and 20 to 21 in Open.
    const auto from = [](float x) {
      return [x](SceneObject& object, float share) { object.SetX(x + share); };
    };
    return std::make_shared<AnimatorController>(
        AnimatorController{.states = {{"Idle", 1, true, from(0)},
                                      {"Press", 0.5f, false, from(10)},
                                      {"Open", 1, false, from(20)}},
                           .transitions = {{"", "Press", Triggered, "Pressed"},
                                           {"Press", "Idle"},
                                           {"Idle", "Open", BoolIsTrue, "IsOpen"},
                                           {"Open", "Idle", BoolIsFalse, "IsOpen"}}});
  }
  float X() const { return animator.Object().Position().x; }

  Animator& animator = SceneObject::Create("Animated").Add<Animator>(Controller());
};

TEST_F(AnimatorTest, TriggersAreUsedUpAndBoolsHold) {
  Wait(1.2f);
  // Idle lasts one second and loops, so 1.2 seconds leave a share of 0.2.
  EXPECT_NEAR(X(), 0.2f, 1e-3f);
  animator.SetTrigger("Pressed");
  animator.SetBool("IsOpen", true);
  Frames(1);
  EXPECT_EQ(X(), 10);
  // Taking the transition has used the trigger up, while IsOpen stays true until it is set
  // otherwise.
  EXPECT_FALSE(animator.GetBool("Pressed"));
  Wait(0.5f);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  Wait(3);
  // Press ran out into Idle, and IsOpen then led on to Open. Open does not loop, so it rests at
  // its full share, 20 + 1.
  EXPECT_EQ(X(), 21);
  animator.SetBool("IsOpen", false);
  Frames(1);
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, DisablingHoldsThePoseAndSwitchingOffStartsOver) {
  animator.Play("Press", 0.5f);
  // An unknown state is logged and changes nothing, so Press goes on from its middle.
  animator.Play("Nonesuch");
  EXPECT_EQ(TimesLogged("no state \"Nonesuch\""), 1);
  animator.SetEnabled(false);
  Wait(1);
  animator.SetEnabled(true);
  // The wait was longer than what was left of Press, yet x is still 10 + 0.5: no time passes for a
  // disabled animator.
  EXPECT_EQ(X(), 10.5f);

  animator.Object().SetActive(false);
  animator.Object().SetActive(true);
  // Switching the object off and on returns it to the start of Idle, with the pose applied at once
  // and not at the next frame.
  EXPECT_EQ(X(), 0);
}

}  // namespace
}  // namespace zorva
