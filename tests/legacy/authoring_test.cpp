#include "legacy/authoring/debug_behaviours.h"
#include "legacy/authoring/drop_object.h"
#include "legacy/authoring/level_lists.h"
#include "platform/clock.h"
#include "platform/physics3d.h"
#include "support/scene_test.h"
#include "tower/level/level_file.h"

namespace zorva {
namespace {

using AuthoringTest = SceneTest;

TEST_F(AuthoringTest, ALevelThatIsListedTwiceIsFound) {
  const auto named = [](std::string name) {
    auto level = std::make_shared<LevelData>();
    level->name = std::move(name);
    return level;
  };
  auto& list = Spawn<LevelsData>();
  list.levelsData = {named("a"), LoadLevel("endless"), nullptr, nullptr};
  EXPECT_EQ(list.CheckForDuplicates(), 0);
  EXPECT_THAT(Logged(), testing::Contains("Found 0 duplicated levels"));
  EXPECT_EQ(TimesLogged("THERE ARE"), 0);

  list.levelsData.push_back(LoadLevel("endless"));
  list.CheckForDuplicates();
  EXPECT_THAT(Logged(),
              testing::IsSupersetOf({"Level 5[endless] is duplicate of level 2[endless]",
                                     "Found 1 duplicated levels", "THERE ARE 1 duplicated levels!!!!"}));
  list.levelNamesData = {"stale"};
  list.FillLevelNames();
  EXPECT_THAT(list.levelNamesData, testing::ElementsAre("a", "endless", "", "", "endless"));
}

TEST_F(AuthoringTest, AKeyDropsItsOwnObjectAndKeysBeyondTheListNone) {
  auto& dropper = Spawn<DropObject>([](DropObject& script) {
    script.DropLocation = script.Object();
    for (const char* name : {"First", "Second"}) {
      auto& object = SceneObject::Create(name);
      object.Add<Rigidbody>();
      object.Add<SphereCollider>(0.01f);
      script.Objects.emplace_back(object);
    }
  });
  const auto isUp = [&](size_t i) { return dropper.Objects[i]->Position().y > -2; };
  const std::tuple<Key, bool, bool> cases[] = {
      {Key::Digit2, false, true}, {Key::Digit5, false, false}, {Key::Q, true, true}};
  for (const auto& [key, first, second] : cases) {
    Wait(1.5f);
    driver->Press(key);
    EXPECT_EQ(std::pair(isUp(0), isUp(1)), std::pair(first, second));
  }
}

TEST_F(AuthoringTest, TheFrameRateIgnoresTheTimeScaleAndSurvivesAPause) {
  auto& meter = Spawn<HUDFPSOLD>();
  for (const float scale : {1.0f, 0.0f, 0.5f}) {
    Time::SetScale(scale);
    Frames(70);
    EXPECT_EQ(meter.RateText(), "30.00 FPS");
  }
  EXPECT_NEAR(meter.minFPS, 30, 0.01f);
  EXPECT_NEAR(meter.maxFPS, 30, 0.01f);
}

TEST_F(AuthoringTest, TheVibrationFlagOutlastsTheRun) {
  EXPECT_TRUE(LManager::GetEnableVibration());
  LManager::SetEnableVibration(false);
  Frames(1);
  Restart();
  Spawn<LManager>();
  EXPECT_FALSE(LManager::isVibrationEnabled);
}

}  // namespace
}  // namespace zorva
