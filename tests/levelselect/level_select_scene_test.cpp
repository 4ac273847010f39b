/*
 * Follows the level-select scene as a whole: the continue button, the choice of a stage, the page
 * and marker it opens on, the totals, and the ways back to the title. Stored records and flags
 * take effect when the scene is loaded or a stage chosen, so the tests store first and then
 * reopen. A last test leaves the scene aside and builds one preview label from a template.
 */
#include "content/level_select/level_select_scene.h"

#include "level_select_test.h"
#include "levelselect/zorva_level_preview_screen_controller.h"
#include "platform/graphics.h"

namespace zorva {
namespace {

TEST_F(LevelSelectTest, ContinueStartsOnlyALevelOfTheCatalogue) {
  struct Case {
    const char* stage;
    int number;
    const char* startedStage;  // Null when the button is to be hidden.
    int startedNumber;
  };
  // With sixty levels to a stage, 61 means that the last one was won, so STAGE1 leads on to the
  // first level of STAGE2, while STAGE3 has no successor. The cases that name no started stage
  // leave it null, and the button must be hidden.
  const Case cases[] = {{"STAGE1", 7, "STAGE1", 7},
                        {"STAGE1", 61, "STAGE2", 1},
                        {"STAGE3", 61},
                        {"STAGE1", 62},
                        {"STAGE1", 0},
                        {"STAGE9", 1},
                        {"", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} {}", c.stage, c.number));
    Records::SetLastPlayed(c.stage, c.number);
    Reopen();
    ASSERT_EQ(bool(FindObject("ContinueButton")), c.startedStage != nullptr);
    if (!c.startedStage) continue;
    Tap("ContinueButton");
    EXPECT_EQ(TimesStarted(c.startedStage, c.startedNumber), 1);
  }
}

TEST_F(LevelSelectTest, OpensOnTheLastPlayedLevelAndMarksIt) {
  SetLevelCount("STAGE1", 45);
  Reopen();
  // 45 levels take pages 0 to 2. Level 80 does not exist: the grid opens on the last page of
  // levels and marks nothing. Level 1 opens the first page, also without a mark.
  for (const auto& [last, page, marked] :
       {std::tuple{20, 0, "Level20"}, {21, 1, "Level21"}, {80, 2, ""}, {1, 0, ""}, {45, 2, "Level45"}}) {
    Records::SetLastLevelNumberPlayed("STAGE1", last);
    Tap("STAGE1");
    AwaitGrid();
    EXPECT_EQ(Grid().CurrentPageIndex(), page) << last;
    const SceneObject& marker = *Controller().levelSelectContent->lastLevelParticle;
    // The marker is hung under the tile it marks, so its parent's name tells which one that is.
    EXPECT_EQ(marker.IsActive() ? marker.Parent()->name : "", marked);
    Tap("BackButton");
  }
}

TEST_F(LevelSelectTest, WithoutStageSelectItOpensOnTheGridWithAHomeButton) {
  GameManager::instance->activeStageName = "STAGE2";
  // Registers a scene of the same name that builds the real one and then turns the stage choice
  // off, before the controller has had a frame to act on it.
  Scenes::Register({std::string(kLevelSelectScene), [] {
                      content::LevelSelectScene();
                      Controller().ENABLE_STAGE_SELECT = false;
                    }});
  Reopen();
  Wait(1);
  EXPECT_EQ(Tile(1).categoryName, "STAGE2");
  EXPECT_TRUE(Driver::Reachable("HomeButton"));
  EXPECT_FALSE(Driver::Reachable("BackButton"));
}

TEST_F(LevelSelectTest, TwoQuickStageChoicesBuildTheSecondOnce) {
  Reopen();
  Controller().OnStageButtonClicked("STAGE1");
  // One frame lets the first choice get under way without finishing.
  Frames(1);
  Controller().OnStageButtonClicked("STAGE3");
  AwaitGrid();
  // Each build that gets as far as emptying the grid logs this, so one entry means that the first
  // choice never did.
  EXPECT_EQ(TimesLogged("Clear()"), 1);
  EXPECT_EQ(Tile(1).categoryName, "STAGE3");
}

TEST_F(LevelSelectTest, CardsAndTheReviewPageAddUpTheWonLevels) {
  for (const int number : {1, 2, 5}) {
    Records::SetBestTimeInSeconds("STAGE2", number, 30);
    Records::SetHighScore("STAGE2", number, 100 * number);
  }
  Reopen();
  EXPECT_TRUE(Shows("3 / 60"));
  OpenStage("STAGE2");
  // Three levels won, 100 + 200 + 500 points, and three times 30 seconds, which is 01:30.
  for (const char* text : {"3 / 60", "800", "01:30"}) EXPECT_TRUE(Shows(text)) << text;
}

TEST_F(LevelSelectTest, EscapeClosesTheDialogAndThenLeadsToTheTitleAsHomeDoes) {
  OpenStage();
  Tap("Level2");
  driver->Press(Key::Escape);
  // The back button can be reached again only when the dialog is gone, so this shows that the
  // first Escape did no more than close it.
  AwaitGrid();
  driver->Press(Key::Escape);
  AwaitScene(kTitleScene);
  Reopen();
  Tap("HomeButton");
  AwaitScene(kTitleScene);
}

using LevelPreviewTest = SceneTest;

TEST_F(LevelPreviewTest, ALabelIsMadeSwitchedOnWithBothItsTexts) {
  auto& screen = Spawn<ZORVALevelPreviewScreenController>();
  screen.labelTemplate = {"Label", [](SceneObject& label) {
                            // SubText comes first, so a label that took its texts by the order of
                            // children would show them swapped. The template also ends switched
                            // off, which the finished label must not be.
                            for (const char* name : {"SubText", "MainText"}) {
                              label.AddChild(name).Add<TextMesh>();
                            }
                            label.SetActive(false);
                          }};
  Frames(1);
  const SceneObject& label = screen.CreateLabel("Level 3", "Best 40");
  EXPECT_TRUE(label.IsActive());
  EXPECT_EQ(Driver::TextOf(*label.FindChild("MainText")), "Level 3");
  EXPECT_EQ(Driver::TextOf(*label.FindChild("SubText")), "Best 40");
}

}  // namespace
}  // namespace zorva
