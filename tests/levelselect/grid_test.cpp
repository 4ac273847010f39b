/*
 * Drives the paged level grid by drags, wheel, dots, arrows and keys, and checks which page it
 * settles on and which tiles exist. Most tests set the number of levels first, since the grid
 * reads it when a stage is opened, and then open the stage and wait for the build to finish. Page
 * indices count from 0, while the names of pages, dots and levels count from 1. A page holds
 * twenty levels, and the review page comes after the last of them.
 */
#include "level_select_test.h"

namespace zorva {
namespace {

class LevelGridTest : public LevelSelectTest {
 protected:
  /// How far the current page is from the middle of the window, in pixels.
  static float Misalignment() {
    const auto page = Grid().pageContainer->Children().at(size_t(Grid().CurrentPageIndex()));
    return std::abs(page->GetComponent<RectTransform>()->ScreenRect().Center().x -
                    float(Display::Width()) / 2);
  }

  /// Drags by a share of a page, leftwards when positive.
  void Swipe(float pages, int frames = 60) {
    // Starts near the edge that the drag leads away from, so that long drags stay inside the
    // window: 0.7 of a page runs from 480 to 102, and -0.6 from 60 to 384.
    const float from = pages > 0 ? 480 : 60;
    driver->Drag({from, 480}, {from - pages * 540, 480}, frames);
    // Lets the snap come to rest before a caller reads the page or its position.
    Wait(1.5f);
  }

  void Keys(std::initializer_list<Key> keys) {
    for (const Key key : keys) driver->Press(key);
  }

  // Takes the number in the dot's name, one more than the page index. The dot must exist, as
  // nothing is checked here.
  static LevelPager& Dot(int pageNumber) {
    return *FindObject(fmt::format("GotoPage{}", pageNumber))->GetComponent<LevelPager>();
  }
};

TEST_F(LevelGridTest, HasAPageForEveryTwentyLevelsAndOneForReview) {
  // The levels fill whole pages, rounded up, and the review page adds one: 45 levels need 3 + 1
  // pages, and no levels leave the review page alone.
  for (const auto& [levels, pages] : {std::pair{20, 2}, {21, 3}, {45, 4}, {0, 1}}) {
    SetLevelCount("STAGE1", levels);
    OpenStage();
    EXPECT_EQ(Grid().NumberOfPages(), pages) << levels;
    EXPECT_EQ(Grid().indicatorContainer->Children().size(), pages);
    EXPECT_EQ(Grid().pageContainer->Children().back()->name, fmt::format("Page{}", pages));
    EXPECT_FALSE(Grid().GetButtonForLevelNumber(levels + 1));
  }
}

TEST_F(LevelGridTest, MakesButtonsOnlyNearTheCurrentPage) {
  SetLevelCount("STAGE1", 100);
  OpenStage();
  // Page 0 is current, so its neighbour with levels 21 to 40 is filled, but not the page after
  // that.
  EXPECT_TRUE(Grid().GetButtonForLevelNumber(40));
  EXPECT_FALSE(Grid().GetButtonForLevelNumber(41));

  Grid().JumpToPage(2);
  Frames(2);
  // From page index 2 the neighbour ahead ends at level 80, so 81 has no tile yet.
  EXPECT_EQ(Tile(80).levelNoTextUI->text, "80");
  EXPECT_FALSE(Grid().GetButtonForLevelNumber(81));
  // The page behind is still there, with its twenty tiles and no second set.
  EXPECT_EQ(Grid().GetPageForLevelNumber(40)->Object().Children().size(), 20);
}

TEST_F(LevelGridTest, ADragSnapsOnOrBackAndStartsNoLevel) {
  OpenStage();
  // Each drag starts on the page where the one before it ended. A slow drag of 0.1 falls back and
  // one of 0.4 turns the page, while 0.15 is enough when made in 3 frames. The drag of -0.6 starts
  // on the first page and has nowhere to go, and the quick 0.7 moves on by one page, from 1 to 2.
  for (const auto& [distance, frames, page] : {std::tuple{0.1f, 60, 0},
                                               {0.4f, 60, 1},
                                               {-0.1f, 60, 1},
                                               {-0.4f, 60, 0},
                                               {-0.6f, 60, 0},
                                               {0.15f, 3, 1},
                                               {0.7f, 6, 2}}) {
    Swipe(distance, frames);
    EXPECT_EQ(Grid().CurrentPageIndex(), page) << distance;
    EXPECT_LT(Misalignment(), 0.5f);
  }
  // The drags press and release over tiles, which must not count as clicks on them.
  EXPECT_EQ(TimesLogged("OnLevelItemClicked"), 0);
}

TEST_F(LevelGridTest, AnEmptyStageShowsItsOnePageAndSurvivesADrag) {
  SetLevelCount("STAGE2", 0);
  OpenStage();
  // Leaves the sixty-level stage on index 2, which the empty stage does not have; the grid must
  // come back to 0.
  Grid().JumpToPage(2);
  Tap("BackButton");
  Tap("STAGE2");
  AwaitGrid();
  EXPECT_EQ(Grid().CurrentPageIndex(), 0);

  Swipe(0.6f);
  EXPECT_LT(Misalignment(), 0.5f);
  EXPECT_TRUE(Shows("0 / 0"));
}

TEST_F(LevelGridTest, WithoutAnyPageNavigationDoesNothing) {
  SetLevelCount("STAGE1", 0);
  Reopen();
  // Has to happen between loading the scene and choosing the stage, because the choice builds the
  // pages. That is why OpenStage, which does both, is not used here.
  Controller().levelSelectContent->reviewPage = nullptr;
  Tap("STAGE1");
  AwaitGrid();

  Swipe(0.6f);
  Tap("NextPageButton");
  EXPECT_EQ(Grid().NumberOfPages(), 0);
  EXPECT_THAT(Grid().indicatorContainer->Children(), testing::IsEmpty());
}

TEST_F(LevelGridTest, FastForwardStopsAtTheLastLevelsBeforeTheReviewPage) {
  SetLevelCount("STAGE1", 160);
  OpenStage();
  std::vector<int> visited;
  // Added after the grid has opened, so the page it opened on is not among the reports.
  Grid().onPageChanged.Add(Grid(), [&](int page) { visited.push_back(page); });

  for (int i = 0; i < 3; ++i) Grid().FastForwardPage(5);
  EXPECT_FALSE(Grid().nextButton->interactable);
  Grid().NextPage();
  Grid().RewindPage(20);
  EXPECT_FALSE(Grid().previousButton->interactable);
  Grid().JumpToPage(9);
  Grid().JumpToLastPage();
  // 160 levels fill pages 0 to 7, and the review page is 8. The first call goes from 0 to 5, the
  // second would reach 10 but is held at 7, and the third goes on to 8. NextPage there reports 8
  // again, the rewind by 20 stops at 0, and the two jumps together add only the 7.
  EXPECT_THAT(visited, testing::ElementsAre(5, 7, 8, 8, 0, 7));
}

TEST_F(LevelGridTest, AFingerSlidingOverTheDotsTurnsPagesButAMouseMustClick) {
  OpenStage();
  const auto at = [](int page) { return Dot(page).GetComponent<RectTransform>()->ScreenRect().Center(); };
  // No button is down, so for the mouse this is mere hovering.
  driver->Move(at(3));
  EXPECT_EQ(Grid().CurrentPageIndex(), 0);
  Tap("GotoPage3");
  EXPECT_EQ(Grid().CurrentPageIndex(), 2);

  driver->UseTouch(true);
  // Touching a dot turns the page at once, without waiting for the release; the finger stays down
  // for the slide to the next dot.
  driver->Down(at(2));
  EXPECT_EQ(Grid().CurrentPageIndex(), 1);
  driver->Move(at(4));
  driver->Up();
  EXPECT_EQ(Grid().CurrentPageIndex(), 3);
  EXPECT_TRUE(Dot(4).canvasOnImage);
  EXPECT_FALSE(Dot(2).canvasOnImage);
  EXPECT_FALSE(Dot(2).currentPageImage->Object().IsActive());
}

TEST_F(LevelGridTest, ASpinOfTheWheelTurnsOnePage) {
  OpenStage();
  driver->Move({270, 480});
  for (int notch = 0; notch < 3; ++notch) {
    // Three notches in three successive frames count as one spin, hence one page and not three.
    Input::Post(WheelEvent{{0, -1}});
    Frames(1);
  }
  EXPECT_EQ(Grid().CurrentPageIndex(), 1);
}

TEST_F(LevelGridTest, ARebuildInOneCallReplacesThePagesAndCanEnlargeTheCurrentOne) {
  OpenStage();
  Grid().scaleItem.enabled = true;
  // Level 21 is the first on the second page, so the rebuilt grid takes that page as current and
  // it alone gets the scale of 1.2.
  Records::SetLastLevelNumberPlayed("STAGE1", 21);
  Grid().CreateContent();
  Wait(0.5f);

  std::vector<float> scales;
  for (const auto& page : Grid().pageContainer->Children()) scales.push_back(page->LocalScale().x);
  EXPECT_THAT(scales, testing::Pointwise(testing::FloatEq(), {1.0f, 1.2f, 1.0f, 1.0f}));
}

TEST_F(LevelGridTest, AShowDuringABuildStartsItOver) {
  OpenStage();
  // The gap before the next Show grows from 0 to 9 frames, so the build is interrupted at
  // different points. Pages left over from a broken-off build would make the count exceed 4.
  for (int frames = 0; frames < 10; ++frames) {
    Grid().Show();
    Frames(frames);
  }
  Wait(1);
  EXPECT_EQ(Grid().NumberOfPages(), 4);
  EXPECT_EQ(Grid().pageContainer->Children().size(), 4);
}

TEST_F(LevelGridTest, KeepsItsPageThroughAResize) {
  OpenStage();
  Tap("NextPageButton");
  for (const Vec2i size : {Vec2i(1920, 1080), {1080, 2400}, {768, 1024}}) {
    driver->Resize(size);
    Frames(2);
    EXPECT_LT(Misalignment(), 0.5f);
    // Level21 and Level40 are the first and last tiles of the page, so reaching both shows that
    // the whole page fits the window.
    for (const char* name : {"Level21", "Level40", "NextPageButton", "BackButton"}) {
      EXPECT_TRUE(Driver::Reachable(name)) << name;
    }
  }
}

TEST_F(LevelGridTest, ARebuildResizedHalfwayNumbersItsTilesRightAndTheArrowsFollowThem) {
  // The grid left on page 3 fills pages 2 and 3 at the relayout in the middle of the next build.
  SetLevelCount("STAGE2", 42);
  OpenStage();
  Grid().JumpToPage(2);
  Tap("BackButton");
  Tap("STAGE2");
  // 42 levels make three pages and the review page a fourth, so a count of 3 catches the build
  // with its level pages made and the review page still to come.
  ASSERT_TRUE(driver->WaitUntil([] { return Grid().NumberOfPages() == 3; }));
  driver->Resize({600, 1000});
  Frames(1);
  ASSERT_EQ(Grid().NumberOfPages(), 3) << "the relayout came after the review page";
  AwaitGrid();
  Frames(1);

  std::vector<int> numbers, expected;
  std::vector<std::string> texts, expectedTexts;
  for (int number = 1; number <= 42; ++number) {
    const Ref<ButtonLevel> tile = Grid().GetButtonForLevelNumber(number);
    ASSERT_TRUE(tile) << number;
    numbers.push_back(tile->levelNumber);
    texts.push_back(tile->levelText->text);
    expected.push_back(number);
    expectedTexts.push_back(std::to_string(number));
  }
  EXPECT_EQ(numbers, expected);
  EXPECT_EQ(texts, expectedTexts);

  // Along the top rows to the last page, whose second tile ends its short row. The taps hid the focus, which
  // the first key shows again where it is.
  EventSystem::Focus(Tile(1).GetComponent<Button>());
  Keys({Key::Right});
  std::vector<std::string> focused;
  for (int step = 0; step < 10; ++step) {
    Keys({Key::Right});
    focused.push_back(EventSystem::Focused()->Name());
  }
  // A row holds four tiles, so Right goes from Level4 to the top row of the next page at Level21,
  // and from Level24 to Level41. After Level42 there is only the review page's button.
  EXPECT_THAT(focused, testing::ElementsAre("Level2", "Level3", "Level4", "Level21", "Level22", "Level23",
                                            "Level24", "Level41", "Level42", "StagesButton"));
}

TEST_F(LevelGridTest, KeysAloneChooseAStageTurnPagesAndStartALevel) {
  Records::SetUnlocked("STAGE2", 25);
  Reopen();
  Keys({Key::Down, Key::Down, Key::Return});
  AwaitGrid();
  Frames(1);
  ASSERT_EQ(EventSystem::Focused()->Name(), "Level1");

  // Down goes one row, from Level1 to Level5. Three steps right reach Level8 at the row's end, and
  // the fourth enters the next page in the same row, at Level25.
  Keys({Key::Down, Key::Right, Key::Right, Key::Right, Key::Right});
  EXPECT_EQ(EventSystem::Focused()->Name(), "Level25");
  Keys({Key::Left});
  EXPECT_EQ(EventSystem::Focused()->Name(), "Level8");
  // Returns to Level25, which was unlocked above, and presses it.
  Keys({Key::Right, Key::Pad0});
  Wait(0.6f);
  EXPECT_EQ(TimesStarted("STAGE2", 25), 1);
}

TEST_F(LevelGridTest, ArrowsReachTheReviewPageAndLeaveIt) {
  SetLevelCount("STAGE1", 2);
  OpenStage();
  // The first press only brings back the focus on Level1, the second moves to Level2 and the third
  // to the review page.
  Keys({Key::Right, Key::Right, Key::Right});
  EXPECT_EQ(EventSystem::Focused()->Name(), "StagesButton");
  Keys({Key::Left});
  EXPECT_EQ(EventSystem::Focused()->Name(), "Level2");
}

}  // namespace
}  // namespace zorva
