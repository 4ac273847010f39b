/*
 * Builds the menu in which a level of the endless template is chosen. LevelMenu fills the fields
 * of a LevelScrollList: the parts of the panel, a recipe for the tiles and one entry for each
 * challenge. An entry carries what its tile is to show, and a callback that makes its challenge
 * the current one.
 */
#include "content/cues.h"
#include "content/endless_template/template_scenes.h"
#include "content/menus/menu_parts.h"
#include "content/sounds.h"
#include "legacy/endless_template/level_scroll_list.h"
#include "platform/input.h"
#include "tower/play/tags.h"

namespace zorva::content {
namespace {

using namespace theme;

constexpr float kTileHeight = 210;
constexpr float kStarSize = 46;
constexpr float kLockSize = 76;

void BuildLevelTile(SceneObject& tile) {
  auto& level = tile.Add<SampleButton>();
  level.button = MakeTileButton(tile, {kTileWidth, kTileHeight}, kMist);
  // The list inks the number of an open level; a locked one shows its lock in that place.
  level.levelNum = Nudge(Line(tile, "", {kTileWidth, kTouchSize}, kTextLarge, kClear), {0, kSpaceM});
  level.lockObj = Nudge(Symbol(tile, Icon::Lock, kLockSize, kSlate), {0, kSpaceM}).Object();

  auto& stars = Pin(Row(tile, "Stars", 0), kBottom, Vec2(kSpaceS));
  stars.As<StackLayout>()->padding = kSpaceS / 2;
  Fill(stars, kSlate, kStarSize / 2);
  // The stars go into the list from left to right, all of them faint at first.
  for (int i = 0; i < Challenge::kStars; ++i) {
    level.stars.emplace_back(Symbol(stars, Icon::Star, kStarSize, kPaper.WithAlpha(0.3f)));
  }
}

// The first level is always open, and each later one needs a star in the level before it. The test
// for 0 comes first, so that StarsEarned is never asked about level -1. Players see numbers from
// 1, while `levelIndex` counts from 0.
LevelItems Entry(int challenge, LevelScrollList& list) {
  LevelItems entry{.levelName = std::string(kTemplateScene),
                   .levelIndex = challenge,
                   .levelNum = std::to_string(challenge + 1),
                   .unLock = challenge == 0 || Challenge::StarsEarned(challenge - 1) > 0,
                   .starAchieved = Challenge::StarsEarned(challenge)};
  // Captures the number by value, because the callback runs long after this function has returned.
  entry.thingToDo.Add(list, [challenge] {
    PlayClick();
    Challenge::current = challenge;
  });
  return entry;
}

}  // namespace

void LevelMenu() {
  Sky(MainCamera(), art::Sky::Endless);
  AddScreenController<ScreenController>().musicAudioClip = sounds::TitleMusic();
  auto& list = SceneObject::Create("LevelScrollList").Add<LevelScrollList>();
  list.homeScene = kMainMenuScene;
  EachFrame(list.Object(), [&list] {
    if (Input::KeyDown(Key::Escape)) list.HomeButton();
  });

  auto& panel = Nudge(Panel(Screen(), "LevelPanel"), {0, kSpaceM});
  list.homeBtn = PanelHeader(panel, "Levels");
  // The badge goes into the parent of the home button, which is the header, so PanelHeader has to
  // come first.
  list.points = Pin(Badge(*list.homeBtn->Object().Parent(), Icon::Coin, ""), kRightSide, Vec2(0));
  list.refButton = {"LevelButton", BuildLevelTile};
  list.scrollPanel = TileGrid(panel, Challenge::kCount, kTileHeight);
  // Locks and stars are read here once, as the menu is built.
  for (int i = 0; i < Challenge::kCount; ++i) list.levels.push_back(Entry(i, list));
  list.levelSolved = Note(panel, "Cross the golden lines on your way down. One star opens the next level.");
}

}  // namespace zorva::content
