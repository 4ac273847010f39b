/*
 * Fills the store with extreme or senseless values and checks that the game can still be played.
 * Each spoiler is one test, which writes it over half of the keys, then over the other half. After
 * each filling the game starts again, so that it reads the spoiled store, and goes through its
 * scenes, menus and a lost and a won level. Those visits write to the store themselves, which is
 * why it is filled anew between them.
 */
#include <limits>

#include "monkey/outing.h"
#include "monkey/way_home.h"
#include "platform/store.h"
#include "support/tower_test.h"

namespace zorva {
namespace {

using Int = std::numeric_limits<int>;
using Float = std::numeric_limits<float>;

/// Every key that the code reads, with a sound value. Where one key decides whether another is looked at,
/// they are neighbours.
const std::vector<std::pair<std::string, Store::Value>> kKeys = {
    {"GDPR_npa", "npa"},
    {"appOpen", 3},
    {"savedData", R"({"completedLevels":["STAGE1;0"]})"},
    {"soundIsOn", "true"},
    {"soundVolume", 0.5f},
    {"musicIsOn", "true"},
    {"musicVolume", 0.5f},
    {"useAltSounds", 1},
    {"enableBgrAnim", 1},
    {"hasSeenTutorial", 1},
    {"lastPlayedCategoryName", "STAGE1"},
    {"lastPlayedLevelNumber", 2},
    {"lastLevelPlayed_STAGE1", 2},
    {"isFirstGame", 1},
    {"bestTime_STAGE1L1", 12.5f},
    {"isUnlocked_STAGE1L1", 1},
    {"score_STAGE1L1", 40},
    {"numOfWins_STAGE1L1", 1},
    {"numOfLoses_STAGE1L1", 1},
    {"numOfTotalWins_STAGE1", 1},
    {"isNewlyUnlocked_STAGE1L2", 1},
    {"isUnlocked_STAGE1L2", 1},
    {"score_STAGE1L2", 40},
    {"bestTime_STAGE1L2", 12.5f},
    {"score_infiniteL0", 100},
    {"inAppReviewPromptDate", "2024-03-01 12:00:00"},
    {"hasSignedInToGameService", 1},
    {"hasPromptedToLoginToSubmitScore", 1},
    // Only the older screens and the samples read the rest.
    {"level1", 40},
    {"level1isBeaten", 1},
    {"level1stars", 2},
    {"level1isUnlocked", 1},
    {"level1percentile", 50},
    {"level1wins", 1},
    {"level1loses", 1},
    {"level1StartingScore", 0},
    {"level1Lives", 3},
    {"level1Health", 100.0f},
    {"level1WeaponUpgradeScriptIndex", 0},
    {"level1RearWeaponUpgradeScriptIndex", 0},
    {"level1SideWeaponUpgradeScriptIndex", 0},
    {"level1AccesoryWeaponUpgradeScriptIndex", 0},
    {"bestScore", 40},
    {"coins", 5},
    {"backgroundTextureIndex", 0},
    {"keypadVisible", 1},
    {"isVibrationEnabled", 1},
    {"fewestPegsLeft", 2},
    {"selectedTileSpriteNumber", 2},
    {"selectedLetterTextNumber", 1},
    {"lastWorldSelectScrollYPos", 0.0f},
    {"levelSelectScreenLastSCreenY", 0.0f},
};

// The printed name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
struct Spoiler {
  std::string name;
  Store::Value value;

  friend void PrintTo(const Spoiler& spoiler, std::ostream* out) { *out << spoiler.name; }
};

// One value goes under keys of every kind, so a key that holds text also meets numbers and the
// reverse. Garbage gives its length, 13, because a zero byte within it would otherwise end the
// text early; with the brackets it comes to 10,013 bytes.
const Spoiler kSpoilers[] = {
    {"TheLargestInt", Int::max()},
    {"TheSmallestInt", Int::min()},
    {"TheLargestFloat", Float::max()},
    {"TheSmallestFloat", Float::lowest()},
    {"Infinity", Float::infinity()},
    {"NoText", ""},
    {"Garbage", std::string("{}%s<color=\0\xff", 13).append(10'000, '[')},
};

// The value holds one type at a time, so a single setter runs, and it is the value that decides
// the stored type, not what the key normally holds.
void Put(std::string_view key, const Store::Value& value) {
  if (const auto* number = std::get_if<int>(&value)) Store::SetInt(key, *number);
  if (const auto* number = std::get_if<float>(&value)) Store::SetFloat(key, *number);
  if (const auto* text = std::get_if<std::string>(&value)) Store::SetString(key, *text);
}

class SpoiledStoreJourney : public TowerTest, public testing::WithParamInterface<Spoiler> {
 protected:
  // The parameter is 0 or 1 and picks the even or the odd places. With 0, GDPR_npa is spoiled and
  // appOpen beside it keeps its 3; with 1 it is the other way round. So a key that decides whether
  // its neighbour is read is sound while that neighbour is spoiled.
  void StartWithEveryOtherKeySpoiled(size_t first) {
    // The first start comes before the store is cleared, so nothing it writes is left among the
    // values; the second one reads them.
    Start();
    Store::DeleteAll();
    for (size_t i = 0; i < kKeys.size(); ++i) {
      const auto& [key, sound] = kKeys[i];
      Put(key, i % 2 == first ? GetParam().value : sound);
    }
    Start();
  }

  // A failed ASSERT leaves only this helper, and the caller goes on.
  void GoHome() { ASSERT_TRUE(monkey::FindWayHome(*driver)) << "stuck in " << Scenes::ActiveName(); }

  void AwaitLevel() {
    AwaitScene("LevelScene");
    AwaitControl("PauseButton");
    Await([] { return LevelCreator::isReadyToPlay; });
    Frames(2);
    EXPECT_FALSE(LevelPlayer::Pieces().empty());
  }

  void VisitTheMenus() {
    GoHome();
    for (const char* button : {"OptionsButton", "BackButton", "InfiniteModeButton"}) Tap(button);
    AwaitLevel();
    GoHome();
    Tap("PlayButton");
    // The stored values decide whether PlayButton leads into a level or to the choice of levels,
    // so either will do. The scene is then opened directly to go on from a known place.
    Await([] { return Scenes::ActiveName() == "LevelScene" || Driver::Reachable("STAGE1"); });

    game->OpenScene("LevelSelectScene");
    Wait(1);
    // Whether there is something to continue depends on the store too.
    if (Driver::Reachable("ContinueButton")) {
      Tap("ContinueButton");
      AwaitLevel();
      game->OpenScene("LevelSelectScene");
    }
    Tap("STAGE1");
    Wait(1);
    // The list may open on a later page, so it is paged back until the first level is in reach.
    while (!Driver::Reachable("Level1")) {
      Tap("PreviousPageButton");
      Wait(1);
    }
    Tap("Level1");
    AwaitLevel();
  }

  void LoseAndWin() {
    Play(kSeesaw);
    Take("B");
    AwaitControl("RetryButton");
    Play(kPlanks);
    Take("ABCD");
    AwaitControl("NextLevelButton");
    EXPECT_EQ(Store::GetInt("isUnlocked_STAGE1L2"), 1);
    // A spoiled score may already be higher than the one just made, and the higher one is kept.
    EXPECT_GE(Store::GetInt("score_STAGE1L1"), Score());
    EXPECT_GT(Store::GetFloat("bestTime_STAGE1L1"), 0);
  }

  void VisitEveryScene() {
    for (const std::string& scene : Scenes::Names()) {
      game->OpenScene(scene);
      Frames(5);
      EXPECT_EQ(monkey::MisplacedObject(), std::nullopt) << scene;
    }
  }
};

TEST_P(SpoiledStoreJourney, UnderAnyKeyStillGivesAPlayableGame) {
  // Two rounds, so that every key is spoiled once.
  for (const size_t first : {0, 1}) {
    SCOPED_TRACE(first == 0 ? "the even keys" : "the odd keys");
    StartWithEveryOtherKeySpoiled(first);
    VisitEveryScene();
    StartWithEveryOtherKeySpoiled(first);
    VisitTheMenus();
    LoseAndWin();
  }
}

INSTANTIATE_TEST_SUITE_P(With, SpoiledStoreJourney, testing::ValuesIn(kSpoilers),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace zorva
