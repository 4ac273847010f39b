/*
 * Fills the score server through the game's own calls, opens the table in two window sizes and
 * measures where the rows, the card and the sheet stand on screen. The layout with one row sets
 * the measure for the one with twelve.
 */
#include "foundation/zorv_game_level_manager.h"
#include "platform/http.h"
#include "services/scores/score_list.h"
#include "services/scores/stat_screen_controller.h"
#include "services/server_settings.h"
#include "support/game_test.h"

namespace zorva {
namespace {

// Half a screen pixel of leeway for rounding.
constexpr float kPixel = 0.5f;

/// The top scores of the game's own server, in their grid under the player's standing.
class StatSceneLooks : public GameTest {
 protected:
  void Submit(std::initializer_list<int> scores) {
    if (!game) Start("TitleScene");
    for (const int score : scores) ServerSettings::Instance()->SaveInfiniteModeScore(score);
    // The table must not be opened before the server has answered for every score.
    ASSERT_TRUE(driver->WaitUntil([] { return !HttpCall::AnyOpen(); }));
  }

  void OpenTable(Vec2i size) {
    driver->Resize(size);
    game->OpenScene("StatScene");
    ASSERT_TRUE(
        driver->WaitUntil([] { return !FindComponent<StatScreenController>()->loadingPanel->IsActive(); }));
  }

  static Rect Area(std::string_view name) {
    return FindObject(name)->GetComponent<RectTransform>()->ScreenRect();
  }
  static Rect Area(const ScoreListItem& row) { return row.GetComponent<RectTransform>()->ScreenRect(); }

  /// Each row stands in one of two columns whose outer edges are the card's.
  static testing::AssertionResult InLineWithTheCard(size_t rowCount) {
    const auto rows = FindComponents<ScoreListItem>();
    if (rows.size() != rowCount) return testing::AssertionFailure() << rows.size() << " rows";
    const Rect card = Area("Standing");
    for (size_t i = 0; i < rows.size(); ++i) {
      const Rect row = Area(*rows[i]);
      // Rows fill the two columns in turn: those with an even index are held to the card's left
      // edge, the others to its right edge. A row narrower than half the card then leaves a gap
      // between the columns.
      const float offset = i % 2 == 0 ? row.min.x - card.min.x : row.Max().x - card.Max().x;
      if (std::abs(offset) > kPixel || row.size.x >= card.size.x / 2) {
        return testing::AssertionFailure()
               << "row " << i + 1 << " stands " << offset << " px out of line and is " << row.size.x
               << " px wide beside a card of " << card.size.x;
      }
    }
    return testing::AssertionSuccess();
  }

  static float SheetBelowTheLastRow() {
    // The last row is the lowest one, and the difference is the strip of sheet that shows under
    // it.
    return Area(*FindComponents<ScoreListItem>().back()).min.y - Area("Sheet").min.y;
  }
};

TEST_F(StatSceneLooks, OneRowAndTwelveLineUpWithTheCardAndTheSheetEndsBelowThem) {
  Submit({2000});
  // Matches the submitted score, so that the table knows the row as the player's own. The eleven
  // scores added later are all lower, which keeps this row first.
  ZorvGameLevelManager::SetHighScore("infinite", 0, 2000);
  const std::array sizes{Vec2i(540, 960), Vec2i(1280, 720)};
  std::array<float, sizes.size()> sheetBelowOneRow{};
  for (const size_t rowCount : {1u, 12u}) {
    if (rowCount == 12) Submit({100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100});
    for (size_t i = 0; i < sizes.size(); ++i) {
      SCOPED_TRACE(fmt::format("{} rows at {}x{}", rowCount, sizes[i].x, sizes[i].y));
      OpenTable(sizes[i]);
      // The player's own row is marked, and stays in line through a whole beat of its mark.
      ASSERT_TRUE(FindComponent<ScoreListItem>()->highlight->IsActive());
      testing::AssertionResult inLine = testing::AssertionSuccess();
      for (int frame = 0; frame < 45 && inLine; ++frame) {
        Frames(1);
        inLine = InLineWithTheCard(rowCount);
      }
      EXPECT_TRUE(inLine);
      // The round with one row stores its distance for each window size, and the round with twelve
      // is compared with the distance for the same size.
      if (rowCount == 1) sheetBelowOneRow[i] = SheetBelowTheLastRow();
      EXPECT_NEAR(SheetBelowTheLastRow(), sheetBelowOneRow[i], kPixel)
          << "the sheet ends as far below the last row";
    }
  }
}

}  // namespace
}  // namespace zorva
