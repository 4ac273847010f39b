#include "solver/players.h"

#include "platform/random.h"
#include "platform/text_util.h"
#include "solver/processes.h"
#include "tower/level/block_layout.h"

namespace zorva::solver {
namespace {

// The longest that each player waits for the tower to come to rest, in seconds.
constexpr float kCarelessPatience = 1.5f;
constexpr float kCarefulPatience = 4;

/// How far a player misjudges which piece is the highest or the nearest.
constexpr float kMisjudgement = 1.5f * kCellSize;
/// How many of the highest pieces the careful player thinks about, and how many of the nearest.
constexpr size_t kHighestChoices = 3, kNearestChoices = 4;

// What the careful player holds against a position. The unit is that of the player piece standing one unit
// off the tower's middle.
constexpr float kRiskOfLoss = 1000;
constexpr float kRiskOfUnrest = 1;
constexpr float kRiskOfLeaningPiece = 0.25f;
/// A tap that adds less than this is made without a look at the others.
constexpr float kHarmlessRisk = 0.05f;

using Ranking = std::function<float(const Collider2D&)>;

float Depth(const Collider2D& piece) { return -piece.WorldBounds().Max().y; }

float DistanceFromPlayer(const Collider2D& piece) {
  const Vec2 player = LevelPlayer::Zorva().Position();
  const Bounds bounds = piece.WorldBounds();
  return glm::distance(player, glm::clamp(player, Vec2(bounds.Min()), Vec2(bounds.Max())));
}

/// Up to `count` pieces that can be tapped: those that seem to rank lowest, the lowest first.
std::vector<int> Pick(const Trial& trial, size_t count, const Ranking& rank, RandomGenerator& random) {
  std::vector<std::pair<float, int>> ranked;
  for (int i = 0; const Ref<PieceScript>& piece : trial.Pieces()) {
    ranked.emplace_back(rank(*piece->GetComponent<Collider2D>()) + random.Range(0.0f, kMisjudgement), i++);
  }
  std::ranges::sort(ranked);
  std::vector<int> picked;
  for (const auto& [seeming, piece] : ranked) {
    if (picked.size() < count && trial.CanTap(piece)) picked.push_back(piece);
  }
  return picked;
}

/// From 0 for a piece that lies square to 1 for one that stands on a corner.
float Lean(const SceneObject& object) {
  const Vec3 side = object.Rotation() * kRight;
  return std::abs(2 * side.x * side.y);
}

float Risk(bool isAtRest) {
  if (!Trial::IsOpen()) return Trial::IsWon() ? -kRiskOfLoss : kRiskOfLoss;
  const float offset = LevelPlayer::Zorva().Position().x;
  float risk = offset * offset + (isAtRest ? 0 : kRiskOfUnrest);
  for (const auto& piece : LevelPlayer::Pieces()) risk += kRiskOfLeaningPiece * Lean(piece->Object());
  return risk;
}

float RiskAfterTapping(Trial& trial, int piece) {
  const std::string answer = InCopy([&] {
    trial.Tap(piece);
    return fmt::format("{}", Risk(trial.Pause(kCarefulPatience)));
  });
  return ParseFloat(answer).value();
}

std::optional<int> SafestTap(Trial& trial, RandomGenerator& random) {
  std::vector<int> choices = Pick(trial, kHighestChoices, Depth, random);
  for (const int piece : Pick(trial, kNearestChoices, DistanceFromPlayer, random)) {
    if (std::ranges::find(choices, piece) == choices.end()) choices.push_back(piece);
  }

  const float harmless = Risk(true) + kHarmlessRisk;
  std::optional<int> safest;
  float leastRisk = std::numeric_limits<float>::infinity();
  for (const int piece : choices) {
    const float risk = RiskAfterTapping(trial, piece);
    if (risk < leastRisk) std::tie(leastRisk, safest) = std::pair(risk, piece);
    if (risk < harmless) break;
  }
  return safest;
}

}  // namespace

void PlayCarelessly(Trial& trial, uint64_t seed) {
  RandomGenerator random(seed);
  for (trial.Pause(kCarelessPatience); Trial::IsOpen(); trial.Pause(kCarelessPatience)) {
    const std::vector<int> top = Pick(trial, 1, Depth, random);
    if (top.empty()) return;
    trial.Tap(top.front());
  }
}

void PlayCarefully(Trial& trial, uint64_t seed) {
  RandomGenerator random(seed);
  for (trial.Pause(kCarefulPatience); Trial::IsOpen(); trial.Pause(kCarefulPatience)) {
    const std::optional<int> piece = SafestTap(trial, random);
    if (!piece) return;
    trial.Tap(*piece);
  }
}

}  // namespace zorva::solver
