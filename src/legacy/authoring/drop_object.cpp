#include "legacy/authoring/drop_object.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <ranges>
#include <string>
#include <string_view>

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

// The help's area and the room between its boxes, in pixels.
constexpr float kMargin = 10;
constexpr float kHelpHeight = 50;
constexpr float kGap = 4;

using HelpTexts = std::array<std::string, 3>;
using HelpWidths = std::array<float, 3>;

float Sum(const HelpWidths& widths) { return std::reduce(widths.begin(), widths.end()); }

/// The narrowest box that breaks no word.
float NarrowestBox(std::string_view text) {
  float widest = 0;
  for (const auto word : std::views::split(text, ' ')) {
    widest = std::max(widest, ImmediateGui::BoxSize(std::string_view(word.begin(), word.end())).x);
  }
  return widest;
}

/// Side by side, since three rows in the area would leave no room for letters that can be read. Where the
/// texts don't fit on one line each, they wrap: every box has room for its longest word, and the rest goes to
/// them by the length of what they still have to hold, which makes their letters come out much the same size.
HelpWidths BoxWidths(const HelpTexts& help, float room) {
  HelpWidths oneLine{}, narrowest{};
  std::ranges::transform(help, oneLine.begin(),
                         [](const std::string& text) { return ImmediateGui::BoxSize(text).x; });
  if (Sum(oneLine) <= room) return oneLine;
  std::ranges::transform(help, narrowest.begin(), NarrowestBox);
  const float spare = room - Sum(narrowest);
  // On a screen too narrow even for that, every box gives up the same share and its text shrinks.
  if (spare <= 0) {
    for (float& width : narrowest) width *= room / Sum(narrowest);
    return narrowest;
  }
  const float toHold = Sum(oneLine) - Sum(narrowest);
  HelpWidths widths{};
  for (size_t i = 0; i < help.size(); ++i)
    widths[i] = narrowest[i] + spare * (oneLine[i] - narrowest[i]) / toHold;
  return widths;
}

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
  const HelpTexts help{Scenes::ActiveName(), "Press 'Q' to drop objects.",
                       "Press '1', '2', '3', '4', or '5' to drop specific objects."};
  const Rect area{{kMargin, kMargin}, {float(Display::Width()) - 2 * kMargin, kHelpHeight}};
  const HelpWidths widths = BoxWidths(help, area.size.x - kGap * float(help.size() - 1));
  float height = 0;
  for (size_t i = 0; i < help.size(); ++i) {
    height = std::max(height, ImmediateGui::BoxSize(help[i], widths[i]).y);
  }

  const float used = Sum(widths) + kGap * float(help.size() - 1);
  Vec2 corner{area.min.x + (area.size.x - used) / 2, area.min.y};
  for (size_t i = 0; i < help.size(); ++i) {
    ImmediateGui::Box({corner, {widths[i], std::min(height, area.size.y)}}, help[i]);
    corner.x += widths[i] + kGap;
  }
}

}  // namespace zorva
