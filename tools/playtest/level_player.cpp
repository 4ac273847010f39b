/*
 * Brings the level scene to a chosen level and reads how play stands there. The Start methods end
 * in Open, which fills in GameManager, opens the scene and runs frames until LevelCreator reports
 * that it is ready. The other methods read LevelCreator and LevelGuiManager through their static
 * instances, so they need a level that has been opened.
 */
#include "playtest/level_player.h"

#include <stdexcept>

#include "content/scenes.h"
#include "foundation/game_manager.h"
#include "screens/scene_names.h"
#include "tower/builder/level_creator.h"
#include "tower/hud/level_gui_manager.h"

namespace zorva {
namespace {

constexpr float kLongestBuild = 2;
constexpr float kStillSpeed = 0.03f;
constexpr float kStillSpin = 2;
/// A piece that begins to tip passes for still at first.
constexpr int kStillFrames = 4;

bool IsStill(const Ref<Rigidbody2D>& body) {
  return glm::length(body->Velocity()) < kStillSpeed && std::abs(body->AngularVelocity()) < kStillSpin;
}

}  // namespace

void LevelPlayer::Start(std::string_view category, int number) {
  // GetLevel needs GameManager's instance, so the services are built here, ahead of the same call
  // in Open.
  game_.Platform().Build(content::PersistentServices);
  const std::optional<Level> level = GameManager::instance->GetLevel(category, number);
  if (!level) throw std::runtime_error(fmt::format("there is no level {} in {}", number, category));
  Open(level);
}

void LevelPlayer::Start(Level level) { Open(std::move(level)); }

void LevelPlayer::StartEndless() { Open(std::nullopt); }

void LevelPlayer::Open(std::optional<Level> level) {
  game_.Platform().Build(content::PersistentServices);
  GameManager& game = *GameManager::instance;
  game.isInfiniteMode = !level;
  game.isLoadingFromLevelSelectScreen = true;
  game.currentLevel = std::move(level);
  LevelGuiManager::currentLevelNumberOfLoses = 0;
  // The last level may have been left paused.
  Time::SetScale(1);
  game_.OpenScene(kLevelScene);
  if (!driver_.WaitUntil([] { return LevelCreator::isReadyToPlay; }, kLongestBuild)) {
    throw std::runtime_error("the level never got ready; the log says why");
  }
}

bool LevelPlayer::AwaitReady() {
  return driver_.WaitUntil([] {
    const Ref<LevelGuiManager>& hud = LevelGuiManager::instance;
    // The null test has to come first, as the loading screen is reached through the HUD.
    return hud && LevelCreator::isReadyToPlay && !hud->loadingScreen->IsActive();
  });
}

bool LevelPlayer::Retry() {
  return driver_.TapOn("PauseButton") && driver_.TapOn("RetryButton") && AwaitReady();
}

std::vector<Ref<PieceScript>> LevelPlayer::Pieces() {
  return LevelCreator::instance->itemHolder->GetComponentsInChildren<PieceScript>();
}

SceneObject& LevelPlayer::Zorva() { return *LevelCreator::instance->playerObj; }

LevelPlayer::Outcome LevelPlayer::Result() {
  const LevelGuiManager& hud = *LevelGuiManager::instance;
  // A loss takes precedence when both flags are set.
  return hud.levelFailed ? Outcome::Lost : hud.levelComplete ? Outcome::Won : Outcome::Open;
}

bool LevelPlayer::Tap(const PieceScript& piece) {
  const std::optional<Vec2> point = Driver::TapPoint(piece.Object());
  if (point) driver_.Tap(*point);
  return point.has_value();
}

bool LevelPlayer::Settle(float maxSeconds) {
  int stillFrames = 0;
  const auto hasSettled = [&] {
    const auto bodies = LevelCreator::instance->itemHolder->GetComponentsInChildren<Rigidbody2D>();
    // One moving body sets the count back to 0. The limit is passed at the fifth still check in a
    // row, so at least 4 frames run unless the level is decided. With no bodies left, all_of holds
    // and the check counts as still.
    stillFrames = std::ranges::all_of(bodies, IsStill) ? stillFrames + 1 : 0;
    return stillFrames > kStillFrames || Result() != Outcome::Open;
  };
  return driver_.WaitUntil(hasSettled, maxSeconds);
}

}  // namespace zorva
