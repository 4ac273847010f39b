/*
 * Drives the level catalogue from list files on disk through lookup, play order and the saved
 * record. Make writes one file per category and spawns a manager for them, and Describe turns an
 * answer into text, so that no level compares as none. Levels count from 1 in GetLevel and
 * StartLevel but from 0 in GetNextLevel, IsLevelCompleted and the save record.
 */
#include "foundation/game_manager.h"

#include "platform/files.h"
#include "platform/store.h"
#include "support/scene_test.h"

namespace zorva {
namespace {

using testing::ElementsAre;

std::string Describe(const std::optional<Level>& level) {
  return level ? fmt::format("{} {} {}", level->category, level->index, level->resourceName) : "none";
}

class Catalogue : public SceneTest {
 protected:
  /// From the name and the level list of each category.
  GameManager& Make(const std::vector<std::pair<std::string, std::string>>& categories) {
    Resources::SetFolder(dataFolder.Path());
    return Spawn<GameManager>([&](GameManager& game) {
      for (const auto& [name, list] : categories) {
        // Files are named by position, 0, 1 and so on, so two categories of one name keep separate
        // lists.
        const std::string file = std::to_string(game.categoryInfos.size());
        ASSERT_TRUE(WriteFile(dataFolder.Path() / file, list));
        game.categoryInfos.push_back({.name = name, .levelNamesFile = file});
      }
    });
  }
};

TEST_F(Catalogue, ReadsLevelListsAndMergesCategoriesOfOneName) {
  GameManager& game = Make({{"X", "1:A#\n2: B \n# #3:#C"}, {"X", "1:D:E#"}});
  std::vector<std::string> levels;
  for (int number = 1; number <= game.GetNumberOfLevels("X"); ++number) {
    levels.push_back(Describe(game.GetLevel("X", number)));
  }
  // Lists split at #, and a prefix up to the first colon is dropped: 1:D:E gives D:E. Blank
  // entries and the bare 3: take no index, and the space before B survives.
  EXPECT_THAT(levels, ElementsAre("X 0 A", "X 1  B", "X 2 C", "X 3 D:E"));
  EXPECT_EQ(TimesLogged("they will be merged"), 1);
  EXPECT_EQ(Describe(game.GetNextLevel("X", 3)), "X 0 A");
}

TEST_F(Catalogue, TheNextLevelCrossesIntoTheNextCategoryButNoFurther) {
  GameManager& game = Make({{"A", "a1#a2"}, {"B", "b1"}, {"Empty", ""}, {"C", "c1"}});
  // Index -1 stands before the first level. After A 1 comes B 0, but B 0 is followed by the empty
  // category, and the search does not go on to C.
  const std::vector<std::tuple<std::string, int, std::string>> cases = {
      {"A", -1, "A 0 a1"}, {"A", 0, "A 1 a2"},      {"A", 1, "B 0 b1"},
      {"B", 0, "none"},    {"Empty", -1, "C 0 c1"}, {"C", 0, "none"}};
  for (const auto& [category, index, next] : cases) {
    EXPECT_EQ(Describe(game.GetNextLevel(category, index)), next) << category << index;
  }
  EXPECT_TRUE(game.StartLevel("Empty"));
  EXPECT_EQ(Describe(game.currentLevel), "C 0 c1");
}

TEST_F(Catalogue, WhatItLacksIsLoggedAndAnsweredWithNothing) {
  GameManager& game = Make({{"A", "a1#a2"}, {"B", "b1"}});
  ASSERT_TRUE(game.StartLevel("A", 2));

  using Limits = std::numeric_limits<int>;
  // The bounds of int catch arithmetic on the number that would overflow, and -2 lies below the -1
  // that GetNextLevel accepts.
  const std::vector<std::pair<std::string, int>> cases = {
      {"Z", 1}, {"", 1}, {"A", 3}, {"A", -2}, {"A", Limits::max()}, {"A", Limits::min()}};
  for (const auto& [category, number] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", category, number));
    const int complaints = TimesLogged("[GameManager]");
    EXPECT_FALSE(game.GetLevel(category, number));
    EXPECT_FALSE(game.GetNextLevel(category, number));
    EXPECT_FALSE(game.IsLevelCompleted(category, number));
    EXPECT_FALSE(game.StartLevel(category, number));
    EXPECT_EQ(TimesLogged("[GameManager]"), complaints + 4);
  }
  // Kept apart from the cases because 0 is a valid index for GetNextLevel.
  EXPECT_FALSE(game.GetLevel("A", 0));
  EXPECT_EQ(game.GetNumberOfLevels("Z"), 0);
  EXPECT_FALSE(game.StartLevel("Z"));
  EXPECT_EQ(Describe(game.currentLevel), "A 1 a2");
}

TEST_F(Catalogue, TheSaveRecordFollowsPlayOrderAndIsReadOnTheFirstFrame) {
  GameManager& game = Make({{"B", "b1#b2"}, {"A", "a1"}, {"B", "b3"}});
  game.Save();
  EXPECT_EQ(Store::GetString("savedData"), R"({"completedLevels":[]})");
  // Merging makes b3 index 2 of B. The record lists B before A, as the categories were given and
  // not by name.
  game.levels["A"][0].completed = game.levels["B"][2].completed = true;
  game.Save();
  EXPECT_EQ(Store::GetString("savedData"), R"({"completedLevels":["B;2","A;0"]})");

  Restart();
  const GameManager& next = Make({{"B", "b1#b2#b3"}, {"A", "a1"}});
  Frames(1);
  EXPECT_TRUE(next.IsLevelCompleted("B", 2));
  EXPECT_FALSE(next.IsLevelCompleted("B", 1));
}

TEST_F(Catalogue, AFaultySaveRecordIsReadUpToTheFault) {
  GameManager& game = Make({{"A", "a1#a2"}});
  EXPECT_FALSE(game.LoadSave());
  for (const char* fault : {R"("Z;0")", R"("A;2")", R"("A;-1")", R"("A;x")", R"("A")", "7"}) {
    // Cleared each round, or the flag set by the round before would hide a failure to read A;0.
    game.levels["A"][0].completed = false;
    Store::SetString("savedData", fmt::format(R"({{"completedLevels":["A;0",{},"A;1"]}})", fault));
    EXPECT_FALSE(game.LoadSave()) << fault;
    EXPECT_TRUE(game.IsLevelCompleted("A", 0));
    EXPECT_FALSE(game.IsLevelCompleted("A", 1));
  }
}

TEST_F(Catalogue, ACopyInALaterSceneOnlyEndsThePause) {
  const Ref<GameManager> first = Make({{"A", "a1"}});
  EXPECT_EQ(first->sceneName, "");
  Scenes::Register({"Later", [] { SceneObject::Create("Copy").Add<GameManager>(); }});
  Time::SetScale(0);
  Scenes::Load("Later");
  Frames(2);

  EXPECT_EQ(Time::Scale(), 1);
  // The copy made by the new scene is gone, while the first manager survives the load and takes
  // the scene's name.
  EXPECT_THAT(FindComponents<GameManager>(), ElementsAre(first));
  EXPECT_EQ(GameManager::instance->sceneName, "Later");
}

}  // namespace
}  // namespace zorva
