/*
 * Checks the two kinds of list row by calling them directly, without a list around them. Each row
 * is spawned with the texts and images it writes to, is given a callback by Initialize, and is
 * then updated and clicked. What the callback receives must match the latest update, as a row can
 * be updated many times.
 */
#include "levelselect/list_items.h"

#include "support/scene_test.h"

namespace zorva {
namespace {

using ListItemTest = SceneTest;

TEST_F(ListItemTest, ACategoryRowShowsHowMuchIsDoneAndReportsIt) {
  auto& row = Spawn<CategoryListItem>([](CategoryListItem& item) {
    item.categoryText = item.Object().AddChild("Name").Add<Text>();
    item.infoText = item.Object().AddChild("Info").Add<Text>();
    item.iconImage = item.Object().AddChild("Icon").Add<Image>();
    item.completedImage = item.Object().AddChild("Done").Add<Image>();
  });
  std::pair<std::string, bool> reported;
  row.Initialize("STAGE2", "", {}, [&](const std::string& name, bool done) { reported = {name, done}; });

  const struct {
    int levels, completed;
    const char* text;
    bool done;
  } cases[] = {
      {8, 0, "0.00%", false}, {8, 8, "100.00%", true}, {8, 3, "37.50%", false}, {0, 0, "100.00%", true}};
  // One row goes through all the cases, so the done mark must go off again as well as on. 3 of 8
  // gives 37.50%, and a category without levels counts as complete instead of dividing by zero.
  for (const auto& [levels, completed, text, done] : cases) {
    row.UpdateDescriptionText(levels, completed);
    row.OnClick();
    EXPECT_EQ(row.infoText->text, text);
    EXPECT_EQ(row.completedImage->Object().IsActive(), done);
    EXPECT_THAT(reported, testing::Pair("STAGE2", done));
  }
}

TEST_F(ListItemTest, ALevelRowShowsAndReportsTheLevelItWasLastGiven) {
  auto& row = Spawn<LevelListItem>([](LevelListItem& item) {
    item.levelNumberText = item.Object().AddChild("Number").Add<Text>();
    item.completedImage = item.Object().AddChild("Done").Add<Image>();
  });
  std::pair<std::string, int> reported;
  row.Initialize([&](const std::string& name, int number) { reported = {name, number}; });
  row.UpdateText(3, "STAGE1", {}, true);
  // Replaces a completed level by an open one, so a mark left over from the first would show.
  row.UpdateText(12, "STAGE2", {}, false);
  row.OnClick();
  EXPECT_EQ(row.levelNumberText->text, "12");
  EXPECT_FALSE(row.completedImage->Object().IsActive());
  EXPECT_THAT(reported, testing::Pair("STAGE2", 12));
}

}  // namespace
}  // namespace zorva
