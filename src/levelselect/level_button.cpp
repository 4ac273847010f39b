/*
 * Turns taps on a level's button into a scene load. The object's name is parsed into the level
 * number on creation, each press is counted before the base class handles it, and the end of the
 * zoom chooses between the locked dialog and loading the level through LevelManager.
 */
#include "levelselect/level_button.h"

#include "foundation/child_component.h"
#include "foundation/level_manager.h"
#include "platform/log.h"
#include "platform/text_util.h"
#include "platform/tween.h"
#include "screens/scene_names.h"

namespace zorva {
namespace {

constexpr int kTapsThatOpenALock = 6;
constexpr Vec3 kDialogPunch{0.3f};
constexpr float kDialogPunchSeconds = 6;

}  // namespace

void LevelButton::OnCreate() {
  RubberButton::OnCreate();
  HideUnlockParticle();
  levelNo = ParseInt(Name()).value_or(0);
  if (levelNo < 1) LogWarning("The level button {} is not named by a level's number", Object().Path());
}

void LevelButton::OnStart() {
  RubberButton::OnStart();
  if (const auto label = ComponentOfChild<TextMesh>(Object(), "Text")) label->text = Name();
}

void LevelButton::OnPressed() {
  ++clickCount;
  RubberButton::OnPressed();
}

void LevelButton::DoneZoomOut() {
  // With a limit of 6, taps 1 to 5 on a locked button lead to the dialog, and the sixth falls
  // through to the load as if the level were open.
  if (isLocked && clickCount < kTapsThatOpenALock) {
    if (!cantPlayLevelDialog) return;
    cantPlayLevelDialog->SetActive(true);
    // Stops what still runs on the dialog, so that two punches never work on its scale at once.
    tween::Stop(*cantPlayLevelDialog);
    tween::PunchScale(*cantPlayLevelDialog, kDialogPunch, {.time = kDialogPunchSeconds});
  } else if (levelNo >= 1) {
    LevelManager::levelNo = levelNo;
    Scenes::Load(kLoadingScene);
  }
}

void LevelButton::HideUnlockParticle() {
  if (!unlockParticle) return;
  unlockParticle->Stop();
  unlockParticle->Object().SetActive(false);
}

void LevelButton::PlayUnlockSequence() {
  if (!unlockParticle) return;
  unlockParticle->Object().SetActive(true);
  // Rewinds first, so that a repeated unlock plays from its beginning.
  unlockParticle->SetTime(0);
  unlockParticle->emissionEnabled = true;
  unlockParticle->Play();
}

}  // namespace zorva
