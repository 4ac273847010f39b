/*
 * Checks helpers for building and watching levels: a search for duplicates, objects dropped by
 * key, an on-screen help text, a frame rate meter and a saved vibration flag. Most scripts are
 * spawned alone into a test scene and judged by the log, by positions or by their fields. The drop
 * help needs its whole scene; its drawing goes to a recorder that keeps boxes and texts in drawing
 * order for measuring.
 */
#include "legacy/authoring/debug_behaviours.h"
#include "legacy/authoring/drop_object.h"
#include "legacy/authoring/level_lists.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/text/text_layout.h"
#include "platform/physics3d.h"
#include "support/game_test.h"
#include "tower/level/level_file.h"

namespace zorva {
namespace {

using AuthoringTest = SceneTest;
using WorkshopTest = GameTest;

TEST_F(AuthoringTest, ALevelThatIsListedTwiceIsFound) {
  const auto named = [](std::string name) {
    auto level = std::make_shared<LevelData>();
    level->name = std::move(name);
    return level;
  };
  auto& list = Spawn<LevelsData>();
  // The two empty entries must not count as duplicates of each other.
  list.levelsData = {named("a"), LoadLevel("endless"), nullptr, nullptr};
  EXPECT_EQ(list.CheckForDuplicates(), 0);
  EXPECT_THAT(Logged(), testing::Contains("Found 0 duplicated levels"));
  EXPECT_EQ(TimesLogged("THERE ARE"), 0);

  // Becomes the entry at index 4. The log counts from one, so it is reported as level 5, and its
  // twin at index 1 as level 2.
  list.levelsData.push_back(LoadLevel("endless"));
  list.CheckForDuplicates();
  EXPECT_THAT(Logged(),
              testing::IsSupersetOf({"Level 5[endless] is duplicate of level 2[endless]",
                                     "Found 1 duplicated levels", "THERE ARE 1 duplicated levels!!!!"}));
  // The stale name must vanish, since the list is rebuilt and not extended. Empty levels give
  // empty names, which keeps both lists in step by index.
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
  // Tells a freshly dropped object from one that has been falling: under a gravity of 9.81, the
  // 1.5 seconds before each key cover about 11 units, far below -2.
  const auto isUp = [&](size_t i) { return dropper.Objects[i]->Position().y > -2; };
  // Each case gives the key and whether the first and the second object are up afterwards. With
  // two objects listed, 2 brings back the second alone, 5 points past the end and moves none, and
  // Q brings back both.
  const std::tuple<Key, bool, bool> cases[] = {
      {Key::Digit2, false, true}, {Key::Digit5, false, false}, {Key::Q, true, true}};
  for (const auto& [key, first, second] : cases) {
    Wait(1.5f);
    driver->Press(key);
    EXPECT_EQ(std::pair(isUp(0), isUp(1)), std::pair(first, second));
  }
}

/// What the immediate controls put on the screen, in pixels from the top left corner.
class BoxRecorder : public Painter {
 public:
  struct Box {
    Rect area;
    std::string text;
    /// A text is set smaller only where it would not fit whole otherwise.
    float fontSize = 0;
  };

  std::vector<Box> boxes;

  // Turns an area measured from the bottom into one measured from the top. On a screen 960 high,
  // an area at y 900 with height 50 ends at 950 and is recorded at y 10.
  void DrawSliced(const Sprite&, const Rect& area, Color, float) override {
    boxes.push_back({.area = {{area.min.x, float(Display::Height()) - area.Max().y}, area.size}});
  }
  // Adds the text to the box drawn last, so a box must have been drawn before any text. The layout
  // is run again with the same style and size to learn the font size that really fits.
  void DrawText(std::string_view text, const TextStyle& style, const Rect& box, Color) override {
    boxes.back().text = text;
    boxes.back().fontSize = LayOutText(text, style, box.size).fontSize;
  }
  void FillRect(const Rect&, Color) override {}
  void DrawSprite(const Sprite&, const Rect&, Color) override {}
  void PushClip(const Rect&) override {}
  void PopClip() override {}
};

TEST_F(WorkshopTest, TheDropHelpStandsInThreeCentredBoxesThatCanBeReadOnEveryScreen) {
  constexpr float kMargin = 10, kHeight = 50, kSmallestLegibleText = 12;
  Start("Workshop");
  for (const Vec2i size : {Vec2i(360, 640), Vec2i(540, 960), Vec2i(1280, 720), Vec2i(2560, 1080)}) {
    SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
    driver->Resize(size);
    Frames(1);
    BoxRecorder drawn;
    FindObject("ImmediateGui")->GetComponent<DrawRoot>()->DrawTree(drawn);
    // The scene's own button comes after them.
    drawn.boxes.resize(3);
    EXPECT_EQ(drawn.boxes[0].text, "Workshop");
    EXPECT_EQ(drawn.boxes[1].text, "Press 'Q' to drop objects.");
    EXPECT_EQ(drawn.boxes[2].text, "Press '1', '2', '3', '4', or '5' to drop specific objects.");
    // Carries the right edge of the previous box along, so each box must begin at or after it and
    // none overlap. The first is held to the margin.
    float right = kMargin;
    for (const auto& box : drawn.boxes) {
      EXPECT_GE(box.area.min.x, right) << box.text;
      EXPECT_FLOAT_EQ(box.area.min.y, kMargin) << box.text;
      EXPECT_LE(box.area.size.y, kHeight) << box.text;
      EXPECT_GE(box.fontSize, kSmallestLegibleText) << box.text;
      right = box.area.Max().x;
    }
    EXPECT_LE(right, float(size.x) - kMargin);
    // The space left over beyond the margins must be equal on both sides: on a screen 360 wide,
    // boxes from 20 to 340 leave 10 on the left and 10 on the right.
    EXPECT_NEAR(drawn.boxes[0].area.min.x - kMargin, float(size.x) - kMargin - right, 0.01f) << "centred";
  }
}

TEST_F(AuthoringTest, TheFrameRateIgnoresTheTimeScaleAndSurvivesAPause) {
  auto& meter = Spawn<HUDFPSOLD>();
  for (const float scale : {1.0f, 0.0f, 0.5f}) {
    Time::SetScale(scale);
    Frames(70);
    EXPECT_EQ(meter.RateText(), "30.00 FPS");
  }
  // The extremes cover all three scales, so a rate spoiled by the paused stretch would show here
  // even if the text had recovered.
  EXPECT_NEAR(meter.minFPS, 30, 0.01f);
  EXPECT_NEAR(meter.maxFPS, 30, 0.01f);
}

TEST_F(AuthoringTest, TheVibrationFlagOutlastsTheRun) {
  EXPECT_TRUE(LManager::GetEnableVibration());
  LManager::SetEnableVibration(false);
  Frames(1);
  Restart();
  // After the restart a new LManager has to bring the flag back from what was saved.
  Spawn<LManager>();
  EXPECT_FALSE(LManager::isVibrationEnabled);
}

}  // namespace
}  // namespace zorva
