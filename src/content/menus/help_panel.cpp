/*
 * Builds the help page: a sheet whose back button reports to the manager, then lessons that pair a
 * looping tower sketch with words, and tips that pair an icon with a sentence. Each line is a box
 * as wide as the panel's inside, with its picture pinned left and its words pinned right in the
 * width that is left over.
 */
#include "content/menus/sketches.h"
#include "content/menus/title_panels.h"

namespace zorva::content {
namespace {

using namespace theme;

constexpr Vec2 kPictureSize{340, 330};
constexpr float kPictureCell = 44;
constexpr Color kPictureSky = Color::Hex(0xcfe9f7);
constexpr float kTipIconSize = 72;

/// Words to the right of something `indent` wide, in a line of the panel.
SceneObject& WordsBeside(SceneObject& line, float indent) {
  // The line must have its size by now, since the width is read from its rectangle.
  const float width = RectOf(line).Size().x - indent - kSpaceM;
  return Pin(Wide(Column(line, "Words", kSpaceS / 2), width), kRightSide, Vec2(0));
}

void Lesson(SceneObject& panel, TowerSketch sketch, std::string title, std::string text) {
  auto& line = Box(panel, "Lesson", {InnerWidth(panel), kPictureSize.y});
  auto& picture = Pin(Box(line, "Picture", kPictureSize), kLeft, Vec2(0));
  Fill(picture, kPictureSky);
  // Cuts off what leaves the picture: FallingOff ends 4.2 cells to the side and 3 below the foot,
  // while half the picture is only 170 / 44, about 3.9 cells.
  picture.Add<RectMask>();
  // The base hangs below the sketch's foot, so a sketch that shows it is raised by two cells, 88
  // units.
  const float foot = sketch.showsBase ? 2 * kPictureCell : 0;
  Pin(AddTowerSketch(picture, std::move(sketch), kPictureCell), kBottom, Vec2(foot));

  auto& words = WordsBeside(line, kPictureSize.x);
  LeftAligned(Body(words, std::move(title)));
  LeftAligned(Note(words, std::move(text)));
}

void Tip(SceneObject& panel, Icon icon, std::string text) {
  auto& line = Box(panel, "Tip", {InnerWidth(panel), kTouchSize});
  Pin(Symbol(line, icon, kTipIconSize, kTeal), kLeft, Vec2(0));
  LeftAligned(Note(WordsBeside(line, kTipIconSize), std::move(text)));
}

}  // namespace

void HelpPanel(const Menu& menu) {
  auto& panel = Panel(MenuPanel(menu, ScreenUIManager::HelpScreenId, "HelpPanel"), "Sheet");
  OnClick(PanelHeader(panel, "How to play"), menu.manager, &ScreenUIManager::OnHelpBackButtonClicked);

  Lesson(panel, sketches::Tapping(), "Tap a piece", "It vanishes, and whatever rested on it comes down.");
  Lesson(panel, sketches::FallingOff(), "Keep it level",
         "On uneven ground the hexagon rolls. If it falls off the side, you lose.");
  Lesson(panel, sketches::Landing(), "Reach the base",
         "Bring it all the way down to win and open the next level.");
  Tip(panel, Icon::Star, "Every piece that you clear scores, and bigger pieces score more.");
  Tip(panel, Icon::Infinity, "The endless tower has no base. How far down can you get?");
}

}  // namespace zorva::content
