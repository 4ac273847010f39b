/*
 * Turns times and counts into short texts, asks about the device and finds scene objects by name.
 * The only state is the shared touch flag: `OnFrame` can only clear it, on key or axis input, and
 * it is set through `SetTouchDetected`.
 */
#include "foundation/util.h"

#include <cctype>

#include "platform/device.h"
#include "platform/error.h"
#include "platform/input.h"
#include "platform/store.h"

namespace zorva {
namespace {

constexpr int kThousand = 1'000;
constexpr int kMillion = 1'000'000;
constexpr float kTabletWidthInches = 5;

std::string GroupedByThousands(int number) {
  std::string text = std::to_string(number);
  const size_t firstDigit = number < 0 ? 1 : 0;
  // Works from the right, so that an insertion doesn't shift the places still to come: "1234567"
  // becomes "1234,567", then "1,234,567". Counting from the first digit keeps "-123" from becoming
  // "-,123".
  for (size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, ",");
  return text;
}

/// With at most one decimal.
std::string InThousands(int number) {
  // Rounds to the nearest tenth: 12,345 gives 123 tenths, "12.3", while 12,960 gives 130, "13".
  const int tenths = (number + 50) / 100;
  return tenths % 10 == 0 ? std::to_string(tenths / 10) : fmt::format("{}.{}", tenths / 10, tenths % 10);
}

bool ModelContains(std::string_view text) { return Device::Model().find(text) != std::string::npos; }

}  // namespace

void Util::OnFrame() {
  const bool arrow =
      std::ranges::any_of(std::array{Key::Left, Key::Up, Key::Right, Key::Down}, Input::KeyDown);
  if (arrow || Input::Axes().y > 0 || Input::Axes().x < 0) isTouchDetected = false;
}

std::string Util::GetTimeTextFromSeconds(float timeInSeconds) {
  // Fractions are cut off and negative times count as zero: 75.9 reads "01:15".
  const std::chrono::hh_mm_ss time(std::chrono::seconds(std::max(TruncateToInt(timeInSeconds), 0)));
  const std::string text = fmt::format("{:02}:{:02}", time.minutes().count(), time.seconds().count());
  return time.hours().count() > 0 ? fmt::format("{:02}:{}", time.hours().count(), text) : text;
}

std::string Util::FormatNumber(int num, bool includeSuffix) {
  // Whole millions, cut off rather than rounded: 1,999,999 reads "1 M".
  if (num >= kMillion) return GroupedByThousands(num / kMillion) + (includeSuffix ? " M" : "");
  // Negative numbers of whatever size end here too, and are written out in full.
  if (num < 10 * kThousand) return GroupedByThousands(num);
  const std::string thousands = num < 100 * kThousand ? InThousands(num) : std::to_string(num / kThousand);
  return thousands + (includeSuffix ? " K" : "");
}

std::string Util::KiloFormat(int num) {
  if (num >= 10 * kMillion) return GroupedByThousands(num / kMillion) + "M";
  if (num >= 10 * kThousand) return GroupedByThousands(num / kThousand) + "K";
  return GroupedByThousands(num);
}

std::string Util::FirstCharToUpper(std::string str) {
  // `std::toupper` is undefined for negative values, which a plain `char` can hold.
  if (!str.empty()) str.front() = char(std::toupper(static_cast<unsigned char>(str.front())));
  return str;
}

bool Util::isTV() { return ModelContains("AFTB"); }

bool Util::IsKindle() {
  Log("{}", Device::Model());
  const bool isKindle = ModelContains("Amazon");
  if (isKindle) Log("IsKindle=true");
  return isKindle;
}

bool Util::IsTablet() { return GetDeviceWidthInInch() >= kTabletWidthInches; }
float Util::GetDeviceWidthInInch() { return float(Display::Width()) / Display::Dpi(); }
float Util::GetDevicHeightInches() { return float(Display::Height()) / Display::Dpi(); }

float Util::GetDeviceDiagonalSizeInInches() {
  return std::hypot(GetDeviceWidthInInch(), GetDevicHeightInches());
}

void Util::CustomApplicationQuit() {
  // Comes first so that the store is written whichever way out is taken.
  Store::Save();
  try {
    Device::MoveTaskToBack();
  } catch (const EngineError&) {
    Device::Quit();
  }
}

Ref<SceneObject> Util::FindInChildren(SceneObject& object, std::string_view name) {
  if (const Ref<SceneObject> child = object.FindChild(name)) return child;

  std::vector<SceneObject*> pending{&object};
  while (!pending.empty()) {
    SceneObject* next = pending.back();
    pending.pop_back();
    if (next->name == name) return next;
    // Children are stacked in reverse, so the first is popped first and the search runs in
    // hierarchy order. Inactive children are left out with all that is below them; the object
    // itself is tested either way.
    std::copy_if(next->ChildList().rbegin(), next->ChildList().rend(), std::back_inserter(pending),
                 std::mem_fn(&SceneObject::IsActiveSelf));
  }
  return nullptr;
}

}  // namespace zorva
