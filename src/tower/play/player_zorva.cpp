/*
 * Decides how the player piece wins, loses and sounds. InitAfterBlocksAreReady prepares it for a
 * new tower and hands it to the camera rig. From then on each frame tests whether it has left the
 * tower and updates the distance slider, while contacts either knock against a piece or land on
 * the base. Losing sets gameOver and landing sets levelComplete outside the template scene; a
 * complete level can no longer be lost.
 */
#include "tower/play/player_zorva.h"

#include "foundation/game_manager.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "tower/builder/level_creator.h"
#include "tower/hud/level_gui_manager.h"
#include "tower/play/base.h"
#include "tower/play/follow_zorva.h"
#include "tower/play/tags.h"

namespace zorva {
namespace {

// A piece that drops along the tower's side without passing the side limit is lost too.
constexpr float kDropWindowSeconds = 3;
constexpr float kLongestDrop = 10;
constexpr float kBesideTheTower = 3;

constexpr float kFreezeDelay = 2;
constexpr float kLoudestKnockSpeed = 40;

bool IsLevelComplete() { return LevelGuiManager::instance && LevelGuiManager::instance->levelComplete; }

}  // namespace

void PlayerZorva::InitAfterBlocksAreReady() {
  shouldUseAltSound = LevelGuiManager::GetShouldUseAltSFX();
  mybody = GetComponent<Rigidbody2D>();
  ResetCollisionParticle();
  FollowZorva::instance->InitAfterBlocksAreReady();
  soundFXManager = SoundFxManager::mInstance;
  Play(playerSpawnSound, altPlayerSpawnSound);
}

void PlayerZorva::OnFrame() {
  if (!LevelCreator::isReadyToPlay) return;
  // Runs before the gameOver test, so the checkpoint keeps moving on after a loss.
  const bool hasDropped = CheckDropWindow();
  if (GameManager::instance->gameOver) return;

  const bool isOffTheSide = hasDropped || std::abs(Object().Position().x) >= kSideLimit;
  if (isOffTheSide && !IsLevelComplete()) Lose();
  if (const auto& hud = LevelGuiManager::instance; hud && hud->distanceSlider) {
    hud->distanceSlider->SetValue(std::abs(Object().LocalPosition().y - startingY));
  }
}

// Compares heights about every three seconds and starts a new window whatever the outcome. A fall
// from 0 to -12 counts as lost at x = -4, but not at x = 2, where the piece is still over the
// tower.
bool PlayerZorva::CheckDropWindow() {
  if (Time::Now() - distanceCheckpointTimeInSeconds <= kDropWindowSeconds) return false;
  const Vec3 position = Object().Position();
  const float drop = std::abs(position.y - checkPointYPos);
  checkPointYPos = position.y;
  distanceCheckpointTimeInSeconds = Time::Now();

  if (drop <= kLongestDrop || std::abs(position.x) < kBesideTheTower) return false;
  Log("FALL!!! dDistanceFromCheckpoint={} distanceFromCheckpoint = {}", drop, drop);
  return true;
}

void PlayerZorva::Lose() {
  // Also keeps OnFrame from coming here again on the next frame.
  GameManager::instance->gameOver = true;
  Run(Freeze());
  if (IsTemplateScene()) return;
  Play(playerFallSound, altPlayerFallSound);
  LevelGuiManager::instance->levelFailed = true;
}

Routine PlayerZorva::Freeze() {
  // The piece goes on falling for two seconds before its body is frozen.
  co_await Seconds(kFreezeDelay);
  mybody->SetType(BodyType::Kinematic);
}

void PlayerZorva::OnContact(const Collision2D& collision) {
  const std::string& tag = collision.other.Object().tag;
  if (tag == kPiecesTag) Knock(collision);
  if (tag == kBaseTag && !IsLevelComplete()) Land(collision);
}

void PlayerZorva::Knock(const Collision2D& collision) {
  // Loudness grows with the speed of the impact: 10 gives 0.25, and 40 or more gives full volume.
  const float volume = std::min(glm::length(collision.relativeVelocity) / kLoudestKnockSpeed, 1.0f);
  if (volume > 0 && soundFXManager) {
    soundFXManager->PlayRandomPitch(shouldUseAltSound ? altCollisionSound : collisionSound, true, volume);
  }
  ShowCollisionParticle(collision.point);
}

void PlayerZorva::Land(const Collision2D& collision) {
  Log("GameManager.instance.sceneName={}", GameManager::instance->sceneName);
  Play(playerWinSound, altPlayerWinSound);
  if (IsTemplateScene()) return;
  LevelGuiManager::instance->levelComplete = true;
  collision.other.GetComponent<Base>()->ActivateParticles();
  // A static body no longer moves, so the piece rests where it landed.
  mybody->SetType(BodyType::Static);
  ShowCollisionParticle(collision.point);
}

void PlayerZorva::Play(const AudioClip& normal, const AudioClip& alternative) {
  if (soundFXManager) soundFXManager->Play(LevelGuiManager::GetShouldUseAltSFX() ? alternative : normal);
}

void PlayerZorva::ResetCollisionParticle() {
  if (!collisionParticle) return;
  collisionParticle->Stop();
  collisionParticle->emissionEnabled = false;
  collisionParticle->SetTime(0);
  collisionParticle->Object().SetActive(false);
}

void PlayerZorva::ShowCollisionParticle(Vec2 point) {
  if (!collisionParticle) return;
  collisionParticle->Object().SetPosition({point, 0});
  // ResetCollisionParticle has switched the object off, so it must be active again before the
  // effect can play.
  collisionParticle->Object().SetActive(true);
  collisionParticle->Play();
  collisionParticle->emissionEnabled = true;
  collisionParticle->SetTime(0);
}

}  // namespace zorva
