/*
 * Moves the rig after the player piece with a damped step each frame, once LevelCreator reports
 * that it is ready. InitAfterBlocksAreReady must run for each new tower, since ResetBeforeRestart
 * forgets the player and the base. The base is looked up until it is found, except in the endless
 * mode, where the rig's travel asks for blocks instead.
 */
#include "tower/play/follow_zorva.h"

#include "foundation/game_manager.h"
#include "platform/clock.h"
#include "tower/builder/level_creator.h"
#include "tower/play/tags.h"

namespace zorva {
namespace {

constexpr float kSmoothTime = 0.05f;

}  // namespace

void FollowZorva::OnCreate() {
  if (!instance) instance = this;
  originalCameraY = Object().Position().y;
}

void FollowZorva::InitAfterBlocksAreReady() {
  player = FindObjectWithTag(kPlayerTag);
  if (player) distance = player->Position().y - Object().Position().y;
  isPlayerReady = true;
}

void FollowZorva::ResetBeforeRestart() {
  baseObject = nullptr;
  player = nullptr;
  isPlayerReady = false;
  // The speed of the last fall would jolt the new tower's first frame.
  velocity = Vec2(0);
  Object().SetY(originalCameraY);
  cameraY = lastCameraY = originalCameraY;
}

void FollowZorva::OnFrame() {
  if (!LevelCreator::isReadyToPlay) return;
  const GameManager& game = *GameManager::instance;
  if (!game.gameOver && isPlayerReady && player) Follow();
  if (!baseObject && !game.isInfiniteMode) baseObject = FindComponent<Base>();
  if (!game.gameOver && game.isInfiniteMode) FeedTower();
}

void FollowZorva::Follow() {
  const float wanted = player->Position().y - distance;
  float y = SmoothDamp(Object().Position().y, wanted, velocity.y, kSmoothTime, Time::Delta());
  // With the base at -50 and a distance of 2, the rig stops at -42.
  if (baseObject) y = std::max(y, baseObject->Object().Position().y + kFloorDistances * distance);
  Object().SetY(y);
}

void FollowZorva::FeedTower() {
  cameraY = Object().Position().y;
  if (std::abs(cameraY - lastCameraY) <= kFeedDistance) return;
  // Updated even when the tower is deep enough, so a skipped block is not made up for until the
  // rig has moved another 3.1 units.
  lastCameraY = cameraY;
  LevelCreator& builder = *LevelCreator::instance;
  if (cameraY - builder.spawnPos->Position().y <= kDeepestFoot) builder.SpawnStep2(1);
}

}  // namespace zorva
