#pragma once

#include <vector>

#include "foundation/klonder/klonder_material.h"
#include "foundation/klonder/klonder_object.h"
#include "platform/audio.h"

// Every clip of the game, by what it is for. The files are made by tools/sounds.

namespace zorva::content {

/// The player chooses between bright wood and bells, and a softer set of drops and hums.
enum class SoundSet { Bright, Soft };

namespace sounds {

// Menus and dialogs.
AudioClip Click();
AudioClip Popup();
AudioClip FocusMove();
AudioClip Slide();
AudioClip Score();
AudioClip Reward();
AudioClip NewlyUnlocked();

// Playing a level.
AudioClip Tap(SoundSet set = SoundSet::Bright);
AudioClip Spawn(SoundSet set = SoundSet::Bright);
AudioClip Contact(SoundSet set = SoundSet::Bright);
AudioClip Fall(SoundSet set = SoundSet::Bright);
/// The player piece reaching the base; `GameWon` follows it with the results.
AudioClip Win(SoundSet set = SoundSet::Bright);
/// From the lightest knock to the hardest.
std::vector<AudioClip> Impacts(SoundSet set = SoundSet::Bright);

// The outcome.
AudioClip GameWon(SoundSet set = SoundSet::Bright);
AudioClip GameLost(SoundSet set = SoundSet::Bright);
/// By how much is left to count, so the pitch climbs towards the end.
std::vector<AudioClip> CountingTicks(SoundSet set = SoundSet::Bright);
AudioClip EndOfCount(SoundSet set = SoundSet::Bright);
AudioClip NewBestScore(SoundSet set = SoundSet::Bright);
AudioClip NewBestTime(SoundSet set = SoundSet::Bright);

// The older screens and the samples.
AudioClip Ding();
/// One for each of three stars.
std::vector<AudioClip> Stars();
AudioClip Shot();
AudioClip Explosion();
AudioClip Splash();

AudioClip TitleMusic();
std::vector<AudioClip> LevelMusic();

}  // namespace sounds

/// How the pieces sound when they hit each other.
KlonderMaterialPtr PieceSoundMaterial(SoundSet set = SoundSet::Bright);

/// Lets a piece knock against every other object that was given this, so the base needs it too.
KlonderObject& AddKnocks(SceneObject& piece);

/// Creates the effects player and the music player, unless they exist.
void SoundPlayers();

}  // namespace zorva::content
