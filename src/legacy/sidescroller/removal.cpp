/*
 * Takes objects out of the scene. A zone destroys what enters it, or loads the active scene again
 * after a delay when that is the player, and a second component destroys its own object or a named
 * child.
 */
#include "legacy/sidescroller/removal.h"

#include "foundation/sound/play_effect.h"
#include "legacy/sidescroller/camera_follow.h"
#include "tower/play/tags.h"

namespace zorva {
namespace {

constexpr Vec3 kPlayerSplashOffset{0, 2, 0};

}  // namespace

void Remover::OnZoneEntered(Collider2D& other) {
  SceneObject& fallen = other.Object();
  // The player is not destroyed here: EndRun still needs its position for the splash.
  if (fallen.tag == kPlayerTag) return EndRun(fallen);
  Splash(fallen.Position());
  Destroy(fallen);
}

void Remover::EndRun(const SceneObject& player) {
  if (const auto camera = FindObjectWithTag(Camera::kMainTag)) {
    // Keeps the camera from following the player during the wait before the reload.
    if (const auto follower = camera->GetComponent<CameraFollow>()) follower->SetEnabled(false);
  }
  const auto audioSource = GetComponent<AudioSource>();
  Log("audioSource={}", audioSource ? audioSource->Name() : "");
  PlayEffect(audioSource);

  Splash(player.Position() + kPlayerSplashOffset);
  Run(ReloadGame());
}

void Remover::Splash(Vec3 position) {
  if (splash) Instantiate(splash, {.position = position, .rotation = Object().Rotation()});
}

Routine Remover::ReloadGame() {
  co_await Seconds(kReloadDelay);
  Scenes::Load(Scenes::ActiveName());
}

void Destroyer::OnCreate() {
  if (!destroyOnAwake) return;
  if (findChild) {
    DestroyChildObject();
  } else {
    Destroy(Object(), awakeDestroyDelay);
  }
}

}  // namespace zorva
