/*
 * Drives the menu manager through panel slides, the back key, the category list and the banner
 * between levels, and then checks tweens on plain objects. The fixture builds three panels and
 * gives the last of them a world object that must travel and hide with its panel. Slides take
 * several frames, so a test starts one, lets frames pass and then looks at where things rest; a
 * call made sooner meets a slide still in progress.
 */
#include "screens/menus/screen_ui_manager.h"

#include "content/menus/menu_parts.h"
#include "levelselect/list_items.h"
#include "levelselect/zorv_level_button.h"
#include "platform/device.h"
#include "support/scene_test.h"

namespace zorva {
namespace {

using testing::ElementsAre;
using Style = Tween::TweenStyle;
using Loop = Tween::LoopType;

// Builds the object behind the list's row template. The item reaches its parts through these
// fields, so they are filled here: the name sits on the row itself, the info text and the icon on
// children.
void BuildRow(SceneObject& row) {
  auto& item = row.Add<CategoryListItem>();
  item.categoryText = row.Add<Text>();
  item.infoText = row.AddChild("Info").Add<Text>();
  item.iconImage = row.AddChild("Icon").Add<Image>();
}

class ScreenUIManagerTest : public SceneTest {
 protected:
  ScreenUIManagerTest() {
    Build([&] {
      theme::MainCamera(8);
      const content::Menu menu = content::AddMenu();
      manager = menu.manager;
      for (const char* id : {"title", "board", "category_list"}) content::MenuPanel(menu, id, id);
      scenery = SceneObject::Create("Scenery");
      // The panels were added in the order of the loop, so the last screen is category_list.
      manager->screens.back().worldObjects = {scenery};
      manager->categoryListContent = SceneObject::Create("List");
      manager->categoryListItemTemplate = {"Row", BuildRow};
    });
    Frames(2);
  }

  Ref<ScreenUIManager> manager;
  Ref<SceneObject> scenery;
};

TEST_F(ScreenUIManagerTest, OneSlideRunsAtATimeAndIgnoresAPause) {
  Time::SetScale(0);
  // An unknown id is refused and logged. It must not count as a running slide, or the next call
  // would fail.
  EXPECT_FALSE(manager->Transition("title", "nowhere", true));
  EXPECT_EQ(TimesLogged("One of the screen ids doesnt exist: toRectT [] id=nowhere"), 1);

  EXPECT_TRUE(manager->Transition("title", "category_list", true));
  EXPECT_FALSE(manager->Transition("title", "board", true));
  // The scenery begins to one side at -9 and reaches 0 together with its panel.
  EXPECT_FLOAT_EQ(scenery->Position().x, -9);
  Frames(15);
  EXPECT_FALSE(FindObject("title"));
  EXPECT_FALSE(FindObject("board"));
  EXPECT_EQ(manager->GetScreen("category_list")->screenRect->AnchoredPosition(), Vec2(0));
  EXPECT_EQ(scenery->Position().x, 0);
}

TEST_F(ScreenUIManagerTest, ASlideFromAPanelThatIsNotShowingDoesNotBlockTheNext) {
  manager->Transition("board", "category_list", true);
  Frames(15);
  // The first slide started from a panel that was not showing. It must still come to an end, or
  // this call would be refused as a second slide.
  EXPECT_TRUE(manager->Transition("category_list", "board", true));
}

TEST_F(ScreenUIManagerTest, BackLeavesTheAppOnlyFromATitleAtRest) {
  manager->ShowCategoryScreen();
  Frames(15);
  driver->Press(Key::Escape);
  // The first press starts the slide back to the title. This one arrives during the slide and must
  // not quit the app; the press after the slide does.
  driver->Press(Key::Escape);
  Frames(15);
  EXPECT_TRUE(FindObject("title"));
  EXPECT_FALSE(scenery->IsActive());
  EXPECT_FALSE(Device::IsQuitting());
  driver->Press(Key::Escape);
  EXPECT_TRUE(Device::IsQuitting());
}

TEST_F(ScreenUIManagerTest, CategoriesAreListedByOrderWithTiesInCatalogueOrder) {
  // B and C share order 2 and keep the sequence given here; the negative order sorts first.
  manager->Initialize({{"E", 5}, {"B", 2}, {"C", 2}, {"A", -1}});
  std::vector<std::string> names;
  for (const auto& row : FindComponents<CategoryListItem>()) names.push_back(row->CategoryName());
  EXPECT_THAT(names, ElementsAre("A", "B", "C", "E"));
}

TEST_F(ScreenUIManagerTest, TheOlderBoardsButtonsTakeOnTheCategoryThatIsOpened) {
  auto& button = Spawn<ZorvLevelButton>();
  manager->levelSelectBoard = button.Object();
  // The button is switched off before the click, so the manager has to reach inactive objects as
  // well.
  button.Object().SetActive(false);
  manager->OnCategoryItemClicked("STAGE2", false);
  EXPECT_EQ(button.categoryName, "STAGE2");
  EXPECT_TRUE(button.onItemClicked);
}

TEST_F(ScreenUIManagerTest, TheNextLevelBannerComesAndGoesAndAnEmptyCategoryLeadsToTheList) {
  auto& game = Spawn<GameManager>();
  auto& other = Spawn<ScreenUIManager>([&](auto& created) {
    // The panels move to a second manager and leave the fixture's one without screens, so the
    // panel that appears at the end is the work of this one.
    created.screens = std::exchange(manager->screens, {});
    auto& banner = theme::Layer(theme::FullCanvas("Overlay"), "Banner");
    created.nextLevelScreen = theme::RectOf(banner);
    created.categoryText = theme::Body(banner, "");
    created.levelText = theme::Body(banner, "");
    created.categoryIcon = banner.template Add<Image>();
  });
  Frames(2);
  other.BoardCompleted("Empty", 4, {}, 0, 0);
  // The banner rests at x 0 after one second and is a full width to the right after 2.5. With no
  // level to start, the list is opened instead.
  Wait(1);
  EXPECT_EQ(other.levelText->text, "Level 4");
  EXPECT_EQ(other.nextLevelScreen->AnchoredPosition().x, 0);
  Wait(1.5f);
  EXPECT_EQ(other.nextLevelScreen->AnchoredPosition().x, other.nextLevelScreen->Size().x);
  EXPECT_FALSE(game.currentLevel);
  EXPECT_TRUE(FindObject("category_list"));
}

using TimedTweenTest = SceneTest;

TEST_F(TimedTweenTest, AReusedTweenKeepsItsTimes) {
  auto& object = SceneObject::Create("Object");
  Tween& first = Tween::PositionX(object, Style::EaseIn, 0, 8, 1000);
  Frames(16);
  // With a slow start, half of the time covers an eighth of the way: 8 × 0.5³ = 1.
  EXPECT_NEAR(object.Position().x, 1, 0.02f);
  EXPECT_EQ(&Tween::PositionX(object, Style::Linear, 0, 100, 1000), &first);
  // The second call returned the tween already on the object with a new range but its old start.
  // Seventeen more frames complete the first 1000 ms; a tween begun afresh would still be on its
  // way.
  Frames(17);
  EXPECT_EQ(object.Position().x, 100);
  EXPECT_FALSE(object.GetComponent<Tween>());
}

TEST_F(TimedTweenTest, LoopsReportEachRunAndARotationEndsOnItsAngle) {
  auto& object = SceneObject::Create("Object");
  object.SetX(1);
  std::vector<float> ends;
  Tween::ScaleY(object, Style::Linear, 1, 3, 300, Loop::Reverse)
      .SetFinishCallback([&](SceneObject& tweened, const auto&) { ends.push_back(tweened.LocalScale().y); });
  Tween::RotateAround(object, Style::EaseOut, Vec3(0), kForward, 90, 500);
  Wait(1.1f);
  // Runs of 300 ms end at 0.3, 0.6 and 0.9 seconds, alternately at 3 and 1. A fourth would end at
  // 1.2, after the wait.
  EXPECT_THAT(ends, ElementsAre(3, 1, 3));
  // A quarter turn about the forward axis takes (1, 0, 0) to (0, 1, 0).
  EXPECT_NEAR(glm::distance(object.Position(), kUp), 0, 1e-4f);
}

}  // namespace
}  // namespace zorva
