/*
 * Checks the tween helpers of the level-select screen: default easing, moves along a path by
 * segments, turning towards a target, and the smoothing of a path. The tests start a tween on one
 * object and sample it at chosen times.
 */
#include "levelselect/lvl_select_tween.h"

#include "support/scene_test.h"

namespace zorva {
namespace {

class LvlSelectTweenTest : public SceneTest {
 protected:
  SceneObject& object = SceneObject::Create("Tweened");
  const std::vector<Vec3> line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
};

TEST_F(LvlSelectTweenTest, EasesOutAlongASineByDefault) {
  LvlSelectTween::ScaleTo(object, Vec3(2), 2);
  Wait(1);
  // Halfway through, the sine gives sin(45 degrees) = 0.707 of the way from 1 to 2; a linear tween
  // would be at 1.5.
  EXPECT_NEAR(object.LocalScale().x, 1.707f, 0.03f);
}

TEST_F(LvlSelectTweenTest, ASegmentMoveRestsAtEachInnerPoint) {
  LvlSelectTween::MoveTo(object, {.path = line, .movebysigment = true, .timesigment = 1},
                         {.time = 3, .ease = Ease::InOutSine});
  Frames(2);
  for (const float point : {1.0f, 2.0f}) {
    // Samples shortly before and after each inner point, at frames 28 and 32 and then 58 and 62.
    // Both lie close to the point only because the easing slows down at each one.
    Frames(26);
    EXPECT_NEAR(object.Position().x, point, 0.03f);
    Frames(4);
    EXPECT_NEAR(object.Position().x, point, 0.03f);
  }
}

TEST_F(LvlSelectTweenTest, ASegmentMoveWithoutItsTimeStaysPut) {
  LvlSelectTween::MoveTo(object, {.path = line, .movebysigment = true}, {});
  Wait(1.5f);
  EXPECT_EQ(object.Position(), Vec3(0));
  EXPECT_GT(TimesLogged("timesigment"), 0);
}

TEST_F(LvlSelectTweenTest, LooksAtOnceIn2DAndGraduallyIn3D) {
  Frames(1);
  LvlSelectTween::LookUpdate(object, {-1, 0, 0}, {});
  // Facing left is a yaw of 270, so a value between 275 and 359 means the turn has begun but not
  // arrived.
  EXPECT_THAT(object.EulerAngles().y, testing::AllOf(testing::Gt(275), testing::Lt(359)));

  LvlSelectTween::dimensionMode = LvlSelectTween::DimensionMode::mode2D;
  LvlSelectTween::LookUpdate(object, {1, 1, 0}, {.axis = 1});
  EXPECT_NEAR(glm::distance(object.Forward(), kRight), 0, 1e-3f);
}

TEST_F(LvlSelectTweenTest, SmoothPointsRunToThePathsEnd) {
  const std::vector<Vec3> points = LvlSelectTween::GetSmoothPoints(line, 2);
  ASSERT_EQ(points.size(), 12);
  // The start is left out: the first of twelve points lies at 3 / 12 of a unit.
  EXPECT_NEAR(points.front().x, 0.25f, 1e-4f);
  EXPECT_NEAR(points.back().x, 3, 1e-4f);
  EXPECT_THAT(LvlSelectTween::GetSmoothPoints({kUp}, 5), testing::ElementsAre(kUp));
}

}  // namespace
}  // namespace zorva
