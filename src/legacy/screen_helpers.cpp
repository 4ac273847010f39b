/*
 * Gives the older screens short operations on scene objects, keys, sounds and links. Component
 * lookups are tested before use, so a missing component makes a call do nothing or return a zero
 * size or an empty name. The larger helpers are built from the smaller ones, as StandOn is from
 * ColliderSize and SetY.
 */
#include "legacy/screen_helpers.h"

#include "foundation/child_component.h"
#include "foundation/sound/play_effect.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/physics2d.h"
#include "platform/physics3d.h"
#include "platform/settings.h"
#include "platform/url_opener.h"

namespace zorva::legacy {

// A 3D collider decides when the object has both kinds.
Vec2 ColliderSize(const Ref<SceneObject>& object) {
  if (const auto solid = ComponentOf<Collider>(object)) return solid->WorldBounds().size;
  if (const auto flat = ComponentOf<Collider2D>(object)) return flat->WorldBounds().size;
  return Vec2(0);
}

// Unlike ColliderSize, this handles both kinds, so neither is left in the wrong state.
void EnableCollider(const Ref<SceneObject>& object, bool enabled) {
  if (const auto solid = ComponentOf<Collider>(object)) solid->SetEnabled(enabled);
  if (const auto flat = ComponentOf<Collider2D>(object)) flat->SetEnabled(enabled);
}

// The scene must have a main camera, which is used here without a test.
float WorldYAt(float screenY) { return Camera::Main()->ScreenToWorldPoint({0, screenY}).y; }

void SetY(const Ref<SceneObject>& object, float y) {
  if (object) object->SetY(y);
}

// A collider 1 high on a bottomY of 2 puts the object at 2.5, which takes the collider to be
// centred on it. Without a collider the object's own y becomes bottomY.
void StandOn(const Ref<SceneObject>& bar, float bottomY) { SetY(bar, bottomY + ColliderSize(bar).y / 2); }

void ShowVariant(const Ref<SceneObject>& object, bool forTV) {
  if (!object) return;
  SetActive(object->FindChild("TV"), forTV);
  SetActive(object->FindChild("NonTV"), !forTV);
}

void SetChildText(const SceneObject& parent, std::string_view childName, std::string text) {
  if (const auto mesh = ComponentOfChild<TextMesh>(parent, childName)) mesh->text = std::move(text);
}

bool RemoteBackKeyDown() {
  return Input::KeyDown(Key::Escape) || Input::KeyDown(Key::Home) || Input::KeyDown(Key::Menu);
}

bool BackKeyDown() { return RemoteBackKeyDown() || Input::KeyDown(Key::Pad1); }

void PlayOwnSound(const SceneObject& object) {
  if (const auto source = object.GetComponent<AudioSource>()) PlayEffect(source);
}

std::string OwnSoundName(const SceneObject& object) {
  const auto source = object.GetComponent<AudioSource>();
  return source ? std::string(source->clip.Name()) : "";
}

void OpenConfiguredLink(std::string_view setting) { UrlOpener::Open(Settings::GetString(setting)); }

}  // namespace zorva::legacy
