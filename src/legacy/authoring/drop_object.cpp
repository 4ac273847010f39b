#include "legacy/authoring/drop_object.h"

#include <array>

#include "platform/device.h"
#include "platform/immediate_gui.h"
#include "platform/input.h"
#include "platform/physics3d.h"
#include "platform/random.h"

namespace zorva {
namespace {

constexpr float kMaxAngularVelocity = 1000;
constexpr float kScatter = 1.5f;
constexpr std::array kObjectKeys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5};

// The help text, in pixels.
constexpr float kMargin = 10;
constexpr float kHelpHeight = 50;
constexpr float kWidestHelp = 520;
constexpr float kGap = 2;
constexpr float kNameShare = 0.4f;

}  // namespace

void DropObject::OnStart() {
  for (const auto& object : Objects)
    object->GetComponent<Rigidbody>()->maxAngularVelocity = kMaxAngularVelocity;
  drop(kAll);
}

void DropObject::OnFrame() {
  if (Input::KeyDown(Key::Q)) drop(kAll);
  for (size_t i = 0; i < kObjectKeys.size(); ++i) {
    if (Input::KeyDown(kObjectKeys[i])) drop(int(i));
  }
}

void DropObject::drop(int obj) {
  for (size_t i = 0; i < Objects.size(); ++i) {
    if (obj == kAll || obj == int(i)) Throw(*Objects[i]);
  }
}

void DropObject::Throw(SceneObject& object) const {
  object.SetPosition(DropLocation->Position() + Random::InsideUnitSphere() * kScatter);
  Rigidbody& body = *object.GetComponent<Rigidbody>();
  body.SetVelocity({Random::Range(-RandomForce, RandomForce), Random::Range(-RandomForce, RandomForce), 0});
  body.SetAngularVelocity(Random::InsideUnitSphere() * RandomForce);
}

void DropObject::OnDrawImmediateGui() {
  // Two lines, since three would leave no room for letters that can be read.
  const float screenWidth = float(Display::Width());
  const Vec2 line{std::min(screenWidth - 2 * kMargin, kWidestHelp), (kHelpHeight - kGap) / 2};
  const Vec2 corner{(screenWidth - line.x) / 2, kMargin};
  const float nameWidth = line.x * kNameShare;
  ImmediateGui::Box({corner, {nameWidth - kGap, line.y}}, Scenes::ActiveName());
  ImmediateGui::Box({corner + Vec2(nameWidth, 0), line - Vec2(nameWidth, 0)}, "Press 'Q' to drop objects.");
  ImmediateGui::Box({corner + Vec2(0, line.y + kGap), line},
                    "Press '1', '2', '3', '4', or '5' to drop specific objects.");
}

}  // namespace zorva
