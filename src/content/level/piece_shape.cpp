#include "content/level/piece_shape.h"

#include <fmt/core.h>

#include <array>

#include "content/level/geometry.h"

namespace zorva::content {
namespace {

// The picture, in its nominal pixels, with y downward.

constexpr int kCellPixels = 100;
/// Clear all round, which keeps a turned piece's edges smooth.
constexpr int kMarginPixels = 4;
constexpr float kOuterRadius = 19;

constexpr Vec2i kUpward{0, -1};
constexpr std::array kSides{kUpward, Vec2i{1, 0}, Vec2i{0, 1}, Vec2i{-1, 0}};

/// One coat of paint: the piece's shape, drawn in from its top edges, its sides and its bottom edges.
struct Coat {
  const char* color;
  float top, side, bottom;

  float InsetOf(Vec2i normal) const { return normal.x != 0 ? side : normal == kUpward ? top : bottom; }
};

constexpr std::array kShadedCoats{Coat{"#a59fb0", 1, 1, 1}, Coat{"#ffffff", 5, 5, 13},
                                  Coat{"#f1f1f1", 14, 5, 13}};
constexpr std::array kTwoToneCoats{Coat{"#808080", 3, 3, 3}, Coat{"#ffffff", 12, 12, 12}};

/// A cell's side that faces out of the piece.
struct Edge {
  Vec2i cell;
  Vec2i normal;

  bool operator==(const Edge&) const = default;
};

/// Where an outline turns from an edge facing `before` to one facing `after`.
struct Corner {
  Vec2 point;
  Vec2i before, after;
};
using Outline = std::vector<Corner>;

/// Along an edge, with the piece on the right hand.
Vec2i Along(Vec2i normal) { return {-normal.y, normal.x}; }

Edge NextEdge(const PieceShape& piece, const Edge& edge) {
  const Vec2i step = Along(edge.normal);
  if (!piece.Has(edge.cell + step)) return {edge.cell, step};
  if (piece.Has(edge.cell + step + edge.normal)) return {edge.cell + step + edge.normal, -step};
  return {edge.cell + step, edge.normal};
}

/// The outline round the piece, and one round each of its holes.
std::vector<Outline> TraceOutlines(const PieceShape& piece) {
  std::vector<Edge> untraced;
  for (const Vec2i cell : piece.cells) {
    for (const Vec2i side : kSides) {
      if (!piece.Has(cell + side)) untraced.push_back({cell, side});
    }
  }
  std::vector<Outline> outlines;
  while (!untraced.empty()) {
    Outline& outline = outlines.emplace_back();
    for (Edge edge = untraced.front(); std::erase(untraced, edge) > 0;) {
      const Edge next = NextEdge(piece, edge);
      const Vec2 end = Vec2(edge.cell) + Vec2(1 + edge.normal + Along(edge.normal)) / 2.0f;
      if (next.normal != edge.normal) outline.push_back({end, edge.normal, next.normal});
      edge = next;
    }
  }
  return outlines;
}

std::string PathOf(const Outline& outline, const Coat& coat) {
  std::string path;
  for (const auto& [point, before, after] : outline) {
    // Further in, outer corners get tighter and inner ones wider, so that the rim keeps its width.
    const bool isOuter = after == Along(before);
    const float radius = isOuter ? kOuterRadius - coat.side : coat.side + 2;
    const Vec2 tip = point * float(kCellPixels) + float(kMarginPixels) - Vec2(before) * coat.InsetOf(before) -
                     Vec2(after) * coat.InsetOf(after);
    const Vec2 from = tip - Vec2(Along(before)) * radius;
    const Vec2 to = tip + Vec2(Along(after)) * radius;
    path += fmt::format("{}{} {}A{r} {r} 0 0 {} {} {}", path.empty() ? 'M' : 'L', from.x, from.y,
                        int(isOuter), to.x, to.y, fmt::arg("r", radius));
  }
  return path + 'Z';
}

std::string SvgOf(const PieceShape& piece, std::span<const Coat> coats) {
  const Vec2i size = piece.size * kCellPixels + 2 * kMarginPixels;
  const std::vector<Outline> outlines = TraceOutlines(piece);
  std::string svg =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)", size.x, size.y);
  for (const Coat& coat : coats) {
    svg += fmt::format(R"(<path fill="{}" fill-rule="evenodd" d=")", coat.color);
    for (const Outline& outline : outlines) svg += PathOf(outline, coat);
    svg += R"("/>)";
  }
  return svg + "</svg>";
}

// The collider.

/// As much as the picture's round corners leave out.
constexpr float kCornerCut = 0.07f;

/// From its first cell to its last, both included.
struct CellBox {
  Vec2i first, last;

  bool operator==(const CellBox&) const = default;
};

bool Covers(const PieceShape& piece, const CellBox& box) {
  for (int y = box.first.y; y <= box.last.y; ++y) {
    for (int x = box.first.x; x <= box.last.x; ++x) {
      if (!piece.Has({x, y})) return false;
    }
  }
  return true;
}

CellBox Grown(const PieceShape& piece, CellBox box, Vec2i axis) {
  while (Covers(piece, {box.first - axis, box.last})) box.first -= axis;
  while (Covers(piece, {box.first, box.last + axis})) box.last += axis;
  return box;
}

PolygonCollider2D::Part PartOf(const PieceShape& piece, const CellBox& box) {
  const Vec2 middle = Vec2(box.first + box.last + 1 - piece.size) / 2.0f * Vec2(kCellSize, -kCellSize);
  const Vec2 half = Vec2(box.last - box.first + 1) * (kCellSize / 2) - kColliderInset;
  const Vec2 cut = half - kCornerCut;
  PolygonCollider2D::Part part{{half.x, cut.y},   {cut.x, half.y},   {-cut.x, half.y}, {-half.x, cut.y},
                               {-half.x, -cut.y}, {-cut.x, -half.y}, {cut.x, -half.y}, {half.x, -cut.y}};
  for (Vec2& corner : part) corner += middle;
  return part;
}

}  // namespace

Sprite PieceSprite(const PieceShape& piece, PieceLook look) {
  std::string svg = look == PieceLook::Shaded ? SvgOf(piece, kShadedCoats) : SvgOf(piece, kTwoToneCoats);
  return Sprite::Of(Texture::FromSvg(std::move(svg)), kCellPixels / kCellSize);
}

std::vector<PolygonCollider2D::Part> PieceColliderParts(const PieceShape& piece) {
  constexpr Vec2i kAcross{1, 0}, kDown{0, 1};
  std::vector<CellBox> boxes;
  std::vector<PolygonCollider2D::Part> parts;
  for (const Vec2i cell : piece.cells) {
    for (const auto& [first, second] : {std::pair{kAcross, kDown}, std::pair{kDown, kAcross}}) {
      const CellBox box = Grown(piece, Grown(piece, {cell, cell}, first), second);
      if (std::ranges::find(boxes, box) != boxes.end()) continue;
      boxes.push_back(box);
      parts.push_back(PartOf(piece, box));
    }
  }
  return parts;
}

}  // namespace zorva::content
