/*
 * Holds what the scenes of the endless template share: the star rules of the challenges, the tile
 * grid, the click source and the apology for buttons with nothing behind them. All apologies on a
 * screen go through one popup, which each button fills with its own words when pressed.
 */
#include "content/endless_template/template_scenes.h"
#include "content/sounds.h"
#include "foundation/game_manager.h"
#include "screens/popups/wux_popup.h"

namespace zorva::content {
namespace {

using namespace theme;

constexpr float kFirstStarDepth = 5;
constexpr float kDepthPerChallenge = 1.5f;
constexpr int kColumns = 4;
constexpr float kApologySeconds = 2;

WuxTimedTextPopup& Apology(SceneObject& screen) {
  // The search has to include inactive objects, since the popup is created hidden. Without that,
  // each call could add another popup to the screen.
  if (const auto made = screen.GetComponentInChildren<WuxTimedTextPopup>(Inactive::Include)) return *made;
  Text& words = Hidden(Pin(Badge(screen, "", kTextSmall), kBottom, Vec2(kSpaceS)));
  auto& popup = Named(Whole(words), "Apology").Add<WuxTimedTextPopup>();
  popup.textField = words;
  popup.durationIsSeconds = kApologySeconds;
  return popup;
}

}  // namespace

int Challenge::StarsEarned(int challenge) {
  // The game state leaves the length of this list to the scenes that use it.
  std::vector<int>& stars = GameManager::instance->starAchieved;
  // New entries start at 0 stars and existing ones are kept. A challenge outside 0 to 11 makes
  // at() throw.
  stars.resize(kCount);
  return stars.at(size_t(challenge));
}

float Challenge::StarDepth(int challenge, int star) {
  // The three lines are evenly spaced, and the spacing grows with the challenge. Challenge 0 has
  // them at 5, 10 and 15, challenge 2 at 8, 16 and 24.
  return float(star + 1) * (kFirstStarDepth + kDepthPerChallenge * float(challenge));
}

// Integer division gives each row of the grid one sky: challenges 0 to 3 use stage 0, 4 to 7 stage
// 1.
art::Sky Challenge::Sky(int challenge) { return art::SkyOfStage(challenge / kColumns); }

SceneObject& ClickingObject(std::string name) {
  auto& object = SceneObject::Create(std::move(name));
  object.Add<AudioSource>().clip = sounds::Click();
  return object;
}

SceneObject& TileGrid(SceneObject& panel, int count, float cellHeight) {
  const Vec2 spacing{kSpaceS, kSpaceM};
  // Rounds up, so 12 cells need 3 rows and 13 need 4.
  const int rows = (count + kColumns - 1) / kColumns;
  auto& area = Box(panel, "Grid", {InnerWidth(panel), float(rows) * (cellHeight + spacing.y) - kSpaceS});
  auto& grid = area.Add<GridLayout>();
  grid.cellSize = {kTileWidth, cellHeight};
  grid.spacing = spacing;
  grid.columnCount = kColumns;
  return area;
}

Button& Unavailable(Button& button, SceneObject& screen, std::string apology) {
  WuxTimedTextPopup& popup = Apology(screen);
  return OnClick(button, popup, [&popup, apology] {
    popup.parameter = apology;
    // Brings the popup in front of its siblings, such as a dialog added after it.
    popup.Object().SetAsLastSibling();
    popup.Show();
    popup.Play();
  });
}

}  // namespace zorva::content
