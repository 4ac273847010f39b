#pragma once

#include <string_view>

#include "platform/scene.h"

/// What the older screens have in common. Each helper passes over an object that the scene lacks.
namespace zorva::legacy {

/// The size in the world of the object's collider, whether that is on or off; zero without one.
Vec2 ColliderSize(const Ref<SceneObject>& object);
void EnableCollider(const Ref<SceneObject>& object, bool enabled);

/// The world y of a row of screen pixels, through the main camera.
float WorldYAt(float screenY);

void SetY(const Ref<SceneObject>& object, float y);
/// Rests the lower edge of the bar's collider on `bottomY`.
void StandOn(const Ref<SceneObject>& bar, float bottomY);

/// Switches on the child "TV" or the child "NonTV", and the other off.
void ShowVariant(const Ref<SceneObject>& object, bool forTV);

/// Writes to the world text on that child.
void SetChildText(const SceneObject& parent, std::string_view childName, std::string text);

template <class T>
Ref<T> ComponentOf(const Ref<SceneObject>& object) {
  return object ? object->GetComponent<T>() : nullptr;
}

/// Escape, or a remote's Home or Menu, went down.
bool RemoteBackKeyDown();
/// One of those, or a pad's second button.
bool BackKeyDown();

/// Plays the audio source on the object.
void PlayOwnSound(const SceneObject& object);
/// The name of that source's clip, for the log.
std::string OwnSoundName(const SceneObject& object);

/// Opens the page that a setting names.
void OpenConfiguredLink(std::string_view setting);
inline constexpr std::string_view kMoreGamesLink = "links.moreGames";

}  // namespace zorva::legacy
