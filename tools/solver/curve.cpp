/*
 * Draws the win rates as one SVG picture, built up as text. CurveSvg reads each level's ledger
 * line into two lists of shares, in the order of the levels, and hands them to a Chart, which
 * turns positions and shares into pixels and appends markup to one string. SVG paints in the order
 * of writing, so the grid must go in before the bars, and the bars before the trends.
 */
#include "solver/curve.h"

#include <vector>

#include "solver/difficulty.h"

namespace zorva::solver {
namespace {

constexpr Vec2 kPictureSize{1200, 440};
// Leaves 80 pixels above for the headings and category names, and 50 below (440 - 80 - 310) for
// the level numbers.
constexpr Vec2 kPlotCorner{60, 80}, kPlotSize{1116, 310};
/// A trend line is the mean over so many levels to either side.
constexpr int kTrendReach = 5;
constexpr int kLevelsPerTick = 10;

constexpr std::string_view kInk = "#30345c", kGrid = "#e2e3ee";
constexpr std::string_view kBar = "#c3c7f7", kCareless = "#4d55d0", kCareful = "#1f978f";

/// The chart's shapes. Places are given as a level's position in the whole game and a share of wins.
class Chart {
 public:
  explicit Chart(size_t levels) : step_(kPlotSize.x / float(levels)) {}

  // SVG's y grows downwards, so the share is turned over: with 100 levels a step is 11.16, and
  // At(0.5, 0.25) is (65.58, 312.5).
  Vec2 At(float position, float share) const {
    return kPlotCorner + Vec2(position * step_, (1 - share) * kPlotSize.y);
  }

  void Label(Vec2 at, std::string_view text, std::string_view anchor, std::string_view color = kInk) {
    svg_ += fmt::format(R"(<text x="{:.0f}" y="{:.0f}" text-anchor="{}" fill="{}">{}</text>)", at.x, at.y,
                        anchor, color, text);
    svg_ += '\n';
  }

  void Line(const std::vector<Vec2>& points, std::string_view color, float width) {
    svg_ += fmt::format(R"(<polyline fill="none" stroke="{}" stroke-width="{:.1f}" points=")", color, width);
    for (const Vec2 point : points) svg_ += fmt::format("{:.1f},{:.1f} ", point.x, point.y);
    svg_ += "\"/>\n";
  }

  void Bars(const std::vector<float>& shares) {
    for (float middle = 0.5f; const float share : shares) {
      // A bar is a thick upright line, 1.5 pixels narrower than its step to leave a gap. That
      // needs fewer than 744 levels (1116 / 1.5).
      Line({At(middle, 0), At(middle, share)}, kBar, step_ - 1.5f);
      ++middle;
    }
  }

  void Trend(const std::vector<float>& shares, std::string_view color) {
    std::vector<Vec2> points;
    for (int i = 0; i < std::ssize(shares); ++i) {
      // The window is cut off at both ends, so the sum is divided by the true count: in a long
      // list 6 levels for the first, 11 in the middle.
      const int first = std::max(i - kTrendReach, 0), end = std::min(i + kTrendReach + 1, int(shares.size()));
      float sum = 0;
      for (int near = first; near < end; ++near) sum += shares[size_t(near)];
      points.push_back(At(float(i) + 0.5f, sum / float(end - first)));
    }
    Line(points, color, 3);
  }

  std::string Svg() const {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" )"
                       R"(font-family="sans-serif" font-size="15">)"
                       "\n<rect width=\"{0}\" height=\"{1}\" fill=\"#ffffff\"/>\n{2}</svg>\n",
                       kPictureSize.x, kPictureSize.y, svg_);
  }

 private:
  float step_;
  std::string svg_;
};

void DrawAxes(Chart& chart, std::span<const Level> levels) {
  for (int percent = 0; percent <= 100; percent += 25) {
    const Vec2 left = chart.At(0, float(percent) / 100);
    chart.Line({left, left + Vec2(kPlotSize.x, 0)}, kGrid, 1);
    chart.Label(left + Vec2(-8, 5), fmt::format("{}%", percent), "end");
  }
  for (float position = 0; const Level& level : levels) {
    if (level.index == 0) {
      chart.Line({chart.At(position, 0), chart.At(position, 1) - Vec2(0, 24)}, kInk, 1);
      chart.Label(chart.At(position, 1) + Vec2(8, -10), level.category, "start");
    }
    if (level.Number() % kLevelsPerTick == 0) {
      chart.Label(chart.At(position + 0.5f, 0) + Vec2(0, 22), std::to_string(level.Number()), "middle");
    }
    ++position;
  }
}

}  // namespace

std::string CurveSvg(std::span<const Level> levels, const Ledger& difficulties) {
  std::vector<float> careless, careful;
  for (const Level& level : levels) {
    // A level without a readable line counts as 0 plays, which Share makes 0. It still takes a
    // place, so the lists stay in step with the axes.
    const Difficulty difficulty = Difficulty::Parse(difficulties.Of(level)).value_or(Difficulty());
    careless.push_back(difficulty.careless.Share());
    careful.push_back(difficulty.careful.Share());
  }

  Chart chart(levels.size());
  DrawAxes(chart, levels);
  chart.Bars(careless);
  chart.Trend(careless, kCareless);
  chart.Trend(careful, kCareful);
  chart.Label({kPlotCorner.x, 30}, "Wins of the careless player: each level, and the trend", "start",
              kCareless);
  chart.Label({kPlotCorner.x + kPlotSize.x, 30}, "Wins of the careful player: the trend", "end", kCareful);
  return chart.Svg();
}

}  // namespace zorva::solver
