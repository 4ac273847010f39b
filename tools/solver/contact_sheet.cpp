/*
 * Draws a set of towers as one bitmap, in rows of kColumns numbered tiles. The tallest tower sets
 * the view height for all, so the tiles share one scale. Each level is then started, given its
 * number, rendered and pasted into its place.
 */
#include "solver/contact_sheet.h"

#include <numeric>

#include "platform/graphics.h"
#include "tower/builder/level_creator.h"
#include "tower/level/level_file.h"

namespace zorva::solver {
namespace {

constexpr int kColumns = 20;
constexpr float kPixelsPerUnit = 13;
constexpr int kTileWidth = 100;
// Room for the base below a tower, and for the player piece and the number above it, in world units.
constexpr float kFootRoom = 1.5f, kHeadRoom = 4;
constexpr float kNumberSize = 1.3f;

float HeightOf(const Level& level) {
  const auto data = LoadLevel(level.resourceName);
  if (!data) throw std::runtime_error(fmt::format("can't draw {}", level.resourceName));
  // The blocks stand on one another, so their heights add up; without blocks the sum is 0.
  return std::transform_reduce(data->blocks.begin(), data->blocks.end(), 0.0f, std::plus(),
                               std::mem_fn(&BlockLayout::Height));
}

void AddNumber(int number) {
  auto& label = SceneObject::Create("Number");
  label.SetY(kHeadRoom - 1);
  auto& mesh = label.Add<TextMesh>();
  mesh.text = std::to_string(number);
  mesh.style.size = kNumberSize;
}

/// The running level's tower, standing on the bottom edge of the screen.
Bitmap Portrait(Driver& driver, float viewHeight) {
  Camera& camera = *Camera::Main();
  camera.orthographicSize = viewHeight / 2;
  // Puts the lower edge of the view at kFootRoom below -totalDistance. With a view of 20 and a
  // distance of 14.5, the centre is at -6 and the view runs from -16 to 4, which is kHeadRoom.
  camera.Object().SetY(viewHeight / 2 - kFootRoom - LevelCreator::instance->totalDistance);
  driver.Frames(1);
  return camera.Render();
}

void Paste(const Bitmap& tile, Vec2i corner, Bitmap& sheet) {
  for (int y = 0; y < tile.size.y; ++y) {
    for (int x = 0; x < tile.size.x; ++x) sheet.At(corner.x + x, corner.y + y) = tile.At(x, y);
  }
}

}  // namespace

Bitmap ContactSheet(Game& game, Driver& driver, std::span<const Level> levels) {
  float tallest = 0;
  for (const Level& level : levels) tallest = std::max(tallest, HeightOf(level));
  const float viewHeight = kFootRoom + tallest + kHeadRoom;
  const Vec2i tileSize(kTileWidth, viewHeight * kPixelsPerUnit);
  driver.Resize(tileSize);

  const int rows = (int(levels.size()) + kColumns - 1) / kColumns;
  Bitmap sheet = Bitmap::Filled(Vec2i(kColumns, rows) * tileSize, Color32::From(kBlack));
  for (int i = 0; const Level& level : levels) {
    LevelPlayer(game, driver).Start(level);
    game.Platform().Build([&] { AddNumber(level.Number()); });
    // Rows count from the bottom here. With 45 levels there are 64 / 20 = 3 rows, so the first
    // level goes to row 2 and the last to column 4 of row 0.
    Paste(Portrait(driver, viewHeight), Vec2i(i % kColumns, rows - 1 - i / kColumns) * tileSize, sheet);
    ++i;
  }
  return sheet;
}

}  // namespace zorva::solver
