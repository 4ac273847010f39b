/*
 * Turns a press into the removal of one piece. Each frame, a press that comes during play and
 * misses the interface is cast into the world. If it finds a piece, the sound, score and burst
 * follow, and the piece is switched off. The block is not told: it notices on its own frame that
 * none of its pieces runs any more.
 */
#include "tower/play/input_handler.h"

#include "foundation/game_manager.h"
#include "legacy/endless_template/in_game_gui.h"
#include "platform/canvas.h"
#include "platform/graphics/particle_system.h"
#include "platform/input.h"
#include "tower/builder/object_pooling.h"
#include "tower/hud/level_gui_manager.h"

namespace zorva {
namespace {

constexpr int kTemplateScorePerPiece = 5;
constexpr float kLowestAltPitch = 0.8f, kHighestAltPitch = 1.5f;
constexpr float kBurstZ = -2;

bool IsPaused() {
  if (IsTemplateScene()) return InGameGUI::instance && InGameGUI::instance->gamePause;
  return LevelGuiManager::instance && LevelGuiManager::instance->gamePause;
}

void ShowBurst(Vec2 point, Color tint) {
  SceneObject& burst = ObjectPooling::instance->GetExplosionEffect();
  burst.SetPosition({point, kBurstZ});
  burst.SetRotation(kNoRotation);
  // The burst gets a material of its own, so that its colour does not spread to others that share
  // one.
  Material& material = burst.GetComponent<ParticleSystem>()->OwnMaterial();
  const Color color = Color32::From(tint);
  material.SetMainColor(color);
  material.colors["_EmissionColor"] = color;
  // Comes last, so that the burst appears already placed and coloured.
  burst.SetActive(true);
}

}  // namespace

void InputHandler::OnCreate() {
  // The first handler to be created stays the instance.
  if (!instance) instance = this;
}

void InputHandler::OnStart() {
  soundFXManager = SoundFxManager::mInstance;
  shouldUseAltSound = LevelGuiManager::GetShouldUseAltSFX();
}

void InputHandler::OnFrame() {
  if (!Input::PointerDown() || GameManager::instance->gameOver || IsPaused()) return;
  // A press on a button or a panel is not meant for the piece behind it.
  if (!EventSystem::HitTest(Input::PointerPosition())) DetectPiece();
}

void InputHandler::DetectPiece() {
  const Vec2 point = Camera::Main()->ScreenPointToRay(Input::PointerPosition()).origin;
  const auto hit = Physics2D::OverlapPoint(point, pieceLayer, tapMargin);
  const auto piece = hit ? hit->GetComponent<PieceScript>() : nullptr;
  if (!piece) return;

  PlayTapSound();
  if (IsTemplateScene()) score = SaturatingAdd(score, kTemplateScorePerPiece);
  int& currentScore = GameManager::instance->currentScore;
  // The mass is rounded up, so a piece of mass 2.3 scores 3 points.
  currentScore = SaturatingAdd(currentScore, TruncateToInt(std::ceil(piece->myBody->Mass())));
  if (LevelGuiManager::instance) LevelGuiManager::instance->HideTutorial();
  ShowBurst(point, piece->tintColor);
  piece->Object().SetActive(false);
}

void InputHandler::PlayTapSound() {
  if (!soundFXManager) return;
  if (shouldUseAltSound) {
    soundFXManager->PlayRandomPitch(altClickSound, kLowestAltPitch, kHighestAltPitch, 1,
                                    SoundFxManager::kGlobalVolume);
  } else {
    soundFXManager->Play(clickSound);
  }
}

}  // namespace zorva
