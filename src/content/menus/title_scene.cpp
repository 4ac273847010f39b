/*
 * Builds the title scene: camera, sky and screen controller first, then the menu with its title,
 * options and help pages. The title page holds a stage of fixed size, with the logo at its top,
 * the playing tower in the middle and the buttons at the bottom. The buttons call the manager,
 * which has the pages registered by id.
 */
#include "content/menus/menu_scenes.h"
#include "content/menus/sketches.h"
#include "content/menus/title_panels.h"
#include "content/older/older_scenes.h"
#include "content/sounds.h"
#include "screens/startup/title_screen_controller.h"

namespace zorva::content {
namespace {

using namespace theme;

/// Of the height that a tall screen has to spare, the share that goes below the buttons.
constexpr float kSpareBelow = 0.2f;
// From the bottom of the stage, which leaves the space below the tower to the buttons.
constexpr float kTowerFoot = 892;
// The Descent tower is 5 cells wide and 4 high, so it takes 400 by 320 units.
constexpr float kTowerCell = 80;
constexpr float kButtonsSpacing = 36;
constexpr float kButtonsWidth = 620;
constexpr float kPlayHeight = 164;
constexpr float kPlayCaptionScale = 1.35f;

void Buttons(SceneObject& stage, ScreenUIManager& manager, TitleScreenController& screen) {
  auto& column = Pin(Wide(Column(stage, "Buttons", kButtonsSpacing), kButtonsWidth), kBottom, Vec2(kSpaceL));
  Button& play = PrimaryButton(column, "PlayButton", {Icon::Play, "Play"}, manager,
                               &ScreenUIManager::OnPlayButtonClicked);
  Sized(play, {kButtonsWidth, kPlayHeight});
  // Scaling enlarges the caption alone and leaves the button at the size just set. The child must
  // be called "Label".
  ContentOf(play.Object()).FindChild("Label")->SetLocalScale(Vec3(kPlayCaptionScale));
  SecondaryButton(column, "InfiniteModeButton", {Icon::Infinity, "Endless"}, manager,
                  &ScreenUIManager::OnPlayInfiniteModeItemClicked);

  auto& row = Row(column, "SmallButtons", kSpaceL);
  IconButton(row, "HelpButton", Icon::Help, manager, &ScreenUIManager::OnHelpButtonClicked);
  // The screen controller keeps hold of this button, besides the manager's click.
  screen.infiniteModeStatButton =
      IconButton(row, "StatButton", Icon::Trophy, manager, &ScreenUIManager::GoToStstScreen).Object();
  IconButton(row, "OptionsButton", Icon::Gear, manager, &ScreenUIManager::OnOptionsButtonClicked);
}

void TitlePanel(const Menu& menu, TitleScreenController& screen) {
  auto& page = MenuPanel(menu, ScreenUIManager::TitleScreenId, "TitlePanel");
  const Vec2 size = kReferenceSize - Vec2(0, kBannerHeight);
  // The stage has the same height on every screen, and only the space around it changes: of 200
  // spare units, 40 go below it and 160 above.
  auto& stage = Pin(Box(page, "Stage", size), {0.5f, kSpareBelow}, Vec2(0));

  Pin(AddTowerSketch(stage, sketches::Descent(), kTowerCell), kBottom, Vec2(kTowerFoot));
  Pin(FloatingLogo(stage), kTop, Vec2(kSpaceM));
  Buttons(stage, menu.manager, screen);
}

}  // namespace

void TitleScene() {
  Camera& camera = MainCamera();
  Sky(camera, art::Sky::Morning);
  auto& screen = AddScreenController<TitleScreenController>();
  screen.musicAudioClip = sounds::TitleMusic();
  screen.shouldHandlePause = true;

  // The menu must exist before the pages, which register with its manager, and the controller
  // before the title and options pages, which are wired to it.
  const Menu menu = AddMenu();
  TitlePanel(menu, screen);
  OptionsPanel(menu, screen);
  HelpPanel(menu);
  // The older level board is built only while the new level select screen is switched off.
  if (!ScreenUIManager::USE_NEW_LEVEL_SELECT_SCREEN) older::TitleLevelBoard(menu, camera);
}

}  // namespace zorva::content
