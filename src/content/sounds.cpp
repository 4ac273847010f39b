/*
 * Turns the purpose of a sound into clips loaded by path, and hands them to the pieces and the two
 * players. The functions in `sounds` build their paths through `Effect`, `Track`, `InSet` and
 * `Series` and keep nothing, so each call asks `AudioClip::Load` again. The pieces' materials are
 * instead made once per set and shared through `RunState`. `SoundPlayers` checks for each player
 * separately and creates whichever is missing.
 */
#include "content/sounds.h"

#include "foundation/sound/music_manager.h"
#include "foundation/sound/sound_fx_manager.h"

namespace zorva::content {
namespace {

// Files in a series are numbered from 1, so a count is also the number of the last file. Raising
// the impact or tick count needs the extra file in both the bright and the soft folder.
constexpr int kImpactCount = 4;
constexpr int kTickCount = 8;
constexpr int kStarCount = 3;

// A tower that settles or shifts its weight stays below the first speed; a drop of one row reaches about 4.
constexpr Range kKnockSpeeds{1.3f, 9};
constexpr float kKnockPitchRandomness = 0.12f;
constexpr float kKnockNormalBias = 0.9f;

AudioClip Effect(std::string_view name) { return AudioClip::Load(fmt::format("sounds/{}.ogg", name)); }
AudioClip Track(std::string_view name) { return AudioClip::Load(fmt::format("music/{}.ogg", name)); }

// Every value but `Soft` falls to the bright folder, so a third set would sound bright until it is
// handled here.
std::string InSet(SoundSet set, std::string_view name) {
  return fmt::format("{}/{}", set == SoundSet::Soft ? "soft" : "bright", name);
}

// Clip `i` lands at index `i - 1`, so the numbers in the file names set the order that callers
// see. For the soft impacts the name grows from "soft/impact" to "soft/impact_1" and then to
// "sounds/soft/impact_1.ogg".
std::vector<AudioClip> Series(std::string_view name, int count) {
  std::vector<AudioClip> clips;
  for (int i = 1; i <= count; ++i) clips.push_back(Effect(fmt::format("{}_{}", name, i)));
  return clips;
}

/// It has no fallback set, which keeps a piece silent as it passes into a zone.
KlonderMaterialPtr MakePieceMaterial(SoundSet set) {
  auto material = std::make_shared<KlonderMaterial>();
  material->name = InSet(set, "pieces");
  material->MaterialTypeKey = KlonderTypeList::kHard;
  material->RelativeVelocityThreshold = kKnockSpeeds;
  material->PitchRandomness = kKnockPitchRandomness;
  material->ImpactNormalBias = kKnockNormalBias;
  // The key equals the material's own type, so two pieces that carry such a material have a set
  // for each other.
  material->AudioSets = {{.Key = KlonderTypeList::kHard, .Impacts = sounds::Impacts(set)}};
  material->Activate();
  return material;
}

// Both start null and are filled when first asked for, so a set that no piece uses loads no
// impacts here.
struct PieceMaterials {
  KlonderMaterialPtr bright;
  KlonderMaterialPtr soft;
};

}  // namespace

namespace sounds {

AudioClip Click() { return Effect("click"); }
AudioClip Popup() { return Effect("popup"); }
AudioClip FocusMove() { return Effect("focus_move"); }
AudioClip Slide() { return Effect("slide"); }
AudioClip Score() { return Effect("score"); }
AudioClip Reward() { return Effect("reward"); }
AudioClip NewlyUnlocked() { return Effect("newly_unlocked"); }

AudioClip Tap(SoundSet set) { return Effect(InSet(set, "tap")); }
AudioClip Spawn(SoundSet set) { return Effect(InSet(set, "spawn")); }
AudioClip Contact(SoundSet set) { return Effect(InSet(set, "contact")); }
AudioClip Fall(SoundSet set) { return Effect(InSet(set, "fall")); }
AudioClip Win(SoundSet set) { return Effect(InSet(set, "win")); }
std::vector<AudioClip> Impacts(SoundSet set) { return Series(InSet(set, "impact"), kImpactCount); }

AudioClip GameWon(SoundSet set) { return Effect(InSet(set, "game_won")); }
AudioClip GameLost(SoundSet set) { return Effect(InSet(set, "game_lost")); }
std::vector<AudioClip> CountingTicks(SoundSet set) { return Series(InSet(set, "tick"), kTickCount); }
AudioClip EndOfCount(SoundSet set) { return Effect(InSet(set, "end_of_count")); }
AudioClip NewBestScore(SoundSet set) { return Effect(InSet(set, "new_best_score")); }
AudioClip NewBestTime(SoundSet set) { return Effect(InSet(set, "new_best_time")); }

AudioClip Ding() { return Effect("ding"); }
std::vector<AudioClip> Stars() { return Series("star", kStarCount); }
AudioClip Shot() { return Effect("shot"); }
AudioClip Explosion() { return Effect("explosion"); }
AudioClip Splash() { return Effect("splash"); }

AudioClip TitleMusic() { return Track("title"); }
std::vector<AudioClip> LevelMusic() {
  return {Track("morning"), Track("drift"), Track("lanterns"), Track("pebbles")};
}

}  // namespace sounds

KlonderMaterialPtr PieceSoundMaterial(SoundSet set) {
  auto& materials = RunState<PieceMaterials>();
  // This has to be a reference into the run's state, so that the assignment below keeps the new
  // material for the next call. With a copy, each call would load the clips and build the material
  // again.
  KlonderMaterialPtr& material = set == SoundSet::Soft ? materials.soft : materials.bright;
  if (!material) material = MakePieceMaterial(set);
  return material;
}

KlonderObject& AddKnocks(SceneObject& piece) {
  // No scrape sources: they would go on sounding with the effects switched off.
  auto& knocks = piece.Add<KlonderObject>();
  // No set is passed, so a piece starts out with the bright material.
  knocks.SoundMaterial = PieceSoundMaterial();
  return knocks;
}

void SoundPlayers() {
  if (!SoundFxManager::mInstance) {
    auto& object = SceneObject::Create("SoundFxManager");
    // Pieces take the scene's first audio source as their template and switch its looping off. This idle
    // one comes before the music's for that reason.
    object.Add<AudioSource>();
    auto& effects = object.Add<SoundFxManager>();
    effects.popupOpenSound = sounds::Popup();
    effects.joystickNavSound = sounds::FocusMove();
    effects.buttonClickSound = sounds::Click();
    effects.menuSlidingSound = sounds::Slide();
    effects.scoreSound = sounds::Score();
  }
  if (!MusicManager::GetInstance()) {
    auto& object = SceneObject::Create("MusicManager");
    object.Add<AudioSource>().loop = true;
    object.Add<MusicManager>().defaultMusicAudioClip = {sounds::TitleMusic()};
  }
}

}  // namespace zorva::content
