/*
 * Runs a build as one routine: it clears the old tower, loads the level's data, makes block
 * templates, stocks the pool, paints the background, has the blocks stacked with gravity off, then
 * resets the HUD and input and opens the level. Later steps read what earlier ones leave in
 * `levelData`, `blocks` and `newColors`, so their order matters. `isReadyToPlay` is false from the
 * start of a build until a delayed callback at its end, which keeps the star check in the frame
 * update away from a half-built tower.
 */
#include "tower/builder/level_creator.h"

#include "foundation/game_manager.h"
#include "foundation/sound/music_manager.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene/callbacks.h"
#include "services/analytics_controller.h"
#include "tower/builder/bgr_controller.h"
#include "tower/builder/glow_bgr_controller.h"
#include "tower/builder/object_pooling.h"
#include "tower/builder/stepwise.h"
#include "tower/hud/level_gui_manager.h"
#include "tower/level/level_file.h"
#include "tower/play/follow_zorva.h"
#include "tower/play/input_handler.h"
#include "tower/play/player_zorva.h"

namespace zorva {
namespace {

constexpr int kEndlessStartBlocks = 8;
constexpr float kReadyDelay = 0.1f;
/// Music that has faded below this starts again.
constexpr float kFadedMusicVolume = 0.25f;
constexpr Color32 kPassedStarColor{255, 211, 43, 255};

// Destroying one object can take later entries of the list with it, so a reference is tested just
// before its use.
template <class T>
void DestroyEvery() {
  for (const Ref<T>& component : FindComponents<T>()) {
    if (component) DestroyNow(component->Object());
  }
}

}  // namespace

// Stacking moves `spawnPos` down, so its place is noted here, before the first build. Later builds
// start from this copy.
void LevelCreator::OnCreate() {
  isReadyToPlay = false;
  if (!instance) instance = this;
  originalSpawnPos = spawnPos->Position();
}

void LevelCreator::OnStart() {
  if (!gravityActivator) gravityActivator = FindComponent<GravityActivator>();
  LevelGuiManager::instance->HideLoadingScreenWithoutFade();
  LevelGuiManager::instance->HidePanels();
  Restart(false);
}

// `playerObj` is null for part of a rebuild; the check of `isReadyToPlay` returns before it is
// read. A star counts as passed once it is higher than the player piece. Stars beyond the HUD's
// images are still switched off.
void LevelCreator::OnFrame() {
  const LevelGuiManager& hud = *LevelGuiManager::instance;
  if (!isReadyToPlay || hud.levelFailed) return;
  for (size_t i = 0; i < starList.size(); ++i) {
    if (starList[i]->Position().y <= playerObj->Position().y) continue;
    starList[i]->SetActive(false);
    if (i < hud.starImgs.size()) hud.starImgs[i]->color = kPassedStarColor;
  }
}

// Stopping the old routine first keeps two builds from working on the same blocks, palette
// position and `spawnPos`.
void LevelCreator::Restart(bool stepwise) {
  restartRoutine.Stop();
  restartRoutine = Run(RestartRoutine(stepwise));
}

Routine LevelCreator::RestartRoutine(bool stepwise) {
  Log("LevelCreator::RestartRoutine START stepwise={}", stepwise);
  // The previous build's delayed call may still be pending, and would declare this one ready
  // halfway through.
  Cancel(&LevelCreator::ReadyToPlayInvoked);
  // The last build may have become ready between the retry's tap and now.
  isReadyToPlay = false;
  numOfBlockGroupSpawned = 0;
  // Neither the banner nor the analytics event may stop the level from opening.
  Guarded(this, [] { LevelGuiManager::AskForBanner(); });
  co_await PauseIf(stepwise);
  co_await ClearTower(stepwise);

  LoadCurrentLevel();
  co_await PauseIf(stepwise);
  FollowZorva::instance->ResetBeforeRestart();
  // By now the old tower has been cleared and the new level's data is loaded, so assets that only
  // the old level used can go.
  Resources::UnloadUnused();
  co_await PauseIf(stepwise);
  if (!levelData) {
    // A base without a tower on it would be a win for nothing.
    LevelGuiManager::instance->ShowBrokenLevelNotice();
    // `isReadyToPlay` stays false, so the frame update does nothing until another restart
    // succeeds.
    co_return;
  }

  co_await TakeTemplates(stepwise);
  // The pool copies `blocks` and `separatorBlocks`, so it must follow the templates, and come
  // before stacking, which draws on it in endless mode.
  ObjectPooling::instance->Restart();
  co_await PauseIf(stepwise);
  PaintBackground();
  co_await PauseIf(stepwise);
  PaintGlow();
  co_await PauseIf(stepwise);

  // Nothing may fall before the whole tower stands.
  gravityActivator->Deactivate();
  // Stacking also stops at the end of `blocks`: an endless level with 5 layouts starts with 5
  // blocks, not 8.
  const int count = GameManager::instance->isInfiniteMode ? kEndlessStartBlocks : int(blocks.size());
  co_await StartSpawn(count, stepwise && levelData->shouldRecolor);
  GameManager::instance->currentScore = 0;
  co_await PauseIf(stepwise);

  LevelGuiManager::instance->Restart();
  co_await PauseIf(stepwise);
  InputHandler::instance->Restart();
  OnMusicOnBroadcast(true);
  co_await PauseIf(stepwise);
  OpenLevel();
  Log("LevelCreator::RestartRoutine END");
}

// Blocks go first because they have processed sprites and textures to release. Bases and player
// pieces are also looked up by type, which finds those outside `itemHolder`.
Routine LevelCreator::ClearTower(bool stepwise) {
  co_await DestroyProcessedSpriteAndTexture(stepwise);
  co_await PauseIf(stepwise);
  for (const auto& item : itemHolder->Children()) Destroy(item);
  colorIndex = 0;
  co_await PauseIf(stepwise);
  DestroyEvery<Base>();
  co_await PauseIf(stepwise);
  DestroyEvery<PlayerZorva>();
  co_await PauseIf(stepwise);
}

Routine LevelCreator::DestroyProcessedSpriteAndTexture(bool stepwise) {
  const auto standing = FindComponents<BlockScript>();
  co_await PauseIf(stepwise);
  // The list was made before the pauses, so a block may be gone when its turn comes.
  for (const auto& block : standing) {
    if (!block) continue;
    block->DestroyProcessedSpriteAndTexture();
    DestroyNow(block->Object());
    co_await PauseIf(stepwise);
  }
}

void LevelCreator::LoadCurrentLevel() {
  GameManager& game = *GameManager::instance;
  playerObj = nullptr;
  if (game.isInfiniteMode) {
    game.currentLevel = Level{.category = "INFINITE", .levelData = infiniteModeData};
  }
  // `levelData` keeps its earlier value here; the build goes on with that, or stops if it is null.
  if (!game.currentLevel) return;

  const Level& level = *game.currentLevel;
  Log("###GameManager.instance.currentLevel={}", level.Number());
  levelData = level.levelData ? level.levelData : LoadLevel(level.resourceName);
  if (!levelData) LogError("LevelCreator cannot load levelData {}", level.resourceName);
  LevelGuiManager::instance->levelNumberTextField->text = std::to_string(level.Number());
}

Routine LevelCreator::TakeTemplates(bool stepwise) {
  // An empty layout gives an empty template, which keeps its place in the list and is skipped when
  // stacking.
  const auto templateOf = [this](const BlockLayout& layout) {
    return layout ? blockTemplate(layout, *levelData) : Template{};
  };
  newColors = levelData->colors;
  // The palette must never be empty: picking a colour indexes it and advancing divides by its
  // size.
  if (newColors.empty()) newColors.push_back(Color32::From(kWhite));

  blocks.clear();
  for (size_t i = 0; i < levelData->blocks.size(); ++i) {
    blocks.push_back(templateOf(levelData->blocks[i]));
    co_await PauseAtItem(i, stepwise);
  }
  separatorBlocks.clear();
  if (GameManager::instance->isInfiniteMode) {
    std::ranges::transform(levelData->separatorBlocks, std::back_inserter(separatorBlocks), templateOf);
  }
  co_await PauseIf(stepwise);
}

// A tint with alpha 0 means no tint. A colour picked from `newBgrColors` is applied last, so in
// the controller it replaces the tint.
void LevelCreator::PaintBackground() {
  if (!bgrImage) return;
  const auto setStartColor = [controller = FindComponent<BgrController>()](Color color) {
    if (!controller) return;
    controller->startColor = color;
    controller->Restart();
  };
  if (!levelData->backgroundImage.empty()) bgrImage->sprite = Sprite::Load(levelData->backgroundImage);
  if (levelData->backgroundTint.a != 0) {
    bgrImage->color = levelData->backgroundTint;
    setStartColor(levelData->backgroundTint);
  }
  if (!levelData->newBgrColors.empty()) setStartColor(Random::Pick(levelData->newBgrColors));
}

void LevelCreator::PaintGlow() {
  const auto glow = FindComponent<GlowBgrController>();
  if (!glow) return;
  glow->SetColor(levelData->backgroundGlowTint, levelData->backgroundLightColorTint);
  glow->SetEnabled(LevelGuiManager::GetEnableBgrAnimToggleStatus());
}

void LevelCreator::OpenLevel() {
  if (const auto& level = GameManager::instance->currentLevel) {
    Guarded(this, [&] { AnalyticsController::LogLevelStart(level->category, level->Number()); });
  }
  LevelGuiManager::instance->HideLoadingScreen();
  gravityActivator->Activate();
  // Gravity already acts during this delay, while the star check and the timer still wait.
  Schedule(&LevelCreator::ReadyToPlayInvoked, kReadyDelay);
}

void LevelCreator::ReadyToPlayInvoked() {
  isReadyToPlay = true;
  LevelGuiManager::instance->StartTimer();
}

void LevelCreator::OnMusicOnBroadcast(bool) {
  const auto music = MusicManager::GetInstance();
  if (!music || musicAudioClips.empty()) return;
  const AudioClip& clip = Random::Pick(musicAudioClips);
  // A repeated pick plays on undisturbed at volume 0.5, but starts again at 0.2.
  if (clip != music->GetPlayingAudioClip() || music->GetAudioSource()->volume < kFadedMusicVolume) {
    music->SwapMusic(clip, 0);
    music->TurnOn(music->IsOn(), false);
  }
  music->FadeOutMusic();
}

}  // namespace zorva
