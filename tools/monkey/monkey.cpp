/*
 * Makes random gestures on a running app and puts each into words. The constructor deals out a
 * weighted list of gestures, Act picks from it, and the gestures reach the app through the Driver,
 * through events posted to Input, or through the App itself. All chance comes from the one
 * generator passed in, so adding, dropping or reordering a draw changes what follows for a given
 * seed. Held keys, a held pointer and a stopped time outlast a gesture, and Leave undoes them.
 */
#include "monkey/monkey.h"

#include <algorithm>

#include "platform/canvas.h"
#include "platform/device.h"
#include "platform/graphics/rendering.h"
#include "tower/play/piece_script.h"

namespace zorva::monkey {
namespace {

// Covers the keys from 0 up to Pad1; one placed after it would be neither picked at random nor
// released by Leave.
constexpr int kKeyCount = int(Key::Pad1) + 1;
constexpr Key kMenuKeys[] = {Key::Escape, Key::Return, Key::Return, Key::Left,
                             Key::Right,  Key::Up,     Key::Down};

constexpr Vec2i kUsualSizes[] = {{540, 960}, {960, 540}, {360, 800}, {768, 1024}, {1920, 1080}, {700, 700}};
constexpr Vec2i kOddSizes[] = {{1, 1}, {2, 3}, {24, 40}, {1, 4096}, {4096, 1}, {3000, 90}, {90, 3000}};
constexpr float kOddSizeShare = 0.25f;

/// Up to long enough for a loaded ad to go stale.
constexpr double kSecondsAway[] = {0.1, 5, 200, 20'000};
constexpr double kStallSeconds[] = {0, 1e-6, 0.25, 10};

constexpr float kHabitShare = 0.65f;
constexpr int kLongestDrag = 10;
constexpr int kLongestIdle = 40;
constexpr size_t kHighestPieces = 3;
constexpr int kSecondFinger = 1;

std::string Said(std::string_view gesture, Vec2 point) {
  return fmt::format("{} {:.0f} {:.0f}", gesture, point.x, point.y);
}

std::optional<Vec2> FirstTapPoint(const std::vector<Ref<SceneObject>>& objects) {
  for (const Ref<SceneObject>& object : objects) {
    if (const std::optional<Vec2> point = Driver::TapPoint(*object)) return point;
  }
  return std::nullopt;
}

}  // namespace

Monkey::Monkey(App& app, Driver& driver, RandomGenerator& random, bool draws)
    : app_(app), driver_(driver), random_(random), draws_(draws), habits_{&Monkey::Tap} {
  constexpr std::pair<size_t, Gesture> kWeights[] = {
      {28, &Monkey::Tap},
      {20, &Monkey::TapHighest},
      {8, &Monkey::DoubleTap},
      {4, &Monkey::TapAnywhere},
      {3, &Monkey::TapWithTwoFingers},
      {7, &Monkey::Drag},
      {3, &Monkey::Hold},
      {2, &Monkey::Scroll},
      {12, &Monkey::PressKey},
      {2, &Monkey::HoldKey},
      {1, &Monkey::TiltStick},
      {2, &Monkey::SwapPointer},
      {3, &Monkey::Resize},
      {2, &Monkey::GoAway},
      {1, &Monkey::Stall},
      {11, &Monkey::Idle},
      {1, &Monkey::Draw},
  };
  // A monkey that does everything never stays long with anything, so each has only some of the habits.
  for (const auto& [weight, gesture] : kWeights) {
    // The list starts with one Tap, so it is never empty. If all gestures pass, it has 111
    // entries, 29 of them Tap.
    if (random_.Value() < kHabitShare) habits_.insert(habits_.end(), weight, gesture);
  }
}

std::string Monkey::Act() { return (this->*Pick(habits_))(); }

void Monkey::Leave() {
  LiftPointer();
  // HoldKey keeps no record, so each key is released. The frame that follows lets the app see this
  // before F2.
  for (int key = 0; key < kKeyCount; ++key) Input::Post(KeyEvent{Key(key), false});
  Input::Post(StickEvent{Vec2(0)});
  driver_.Resize(App::Config().screenSize);
  driver_.Frames(1);
  // In a level, F1 stops time until F2.
  if (mayHaveStoppedTime_) driver_.Press(Key::F2);
}

Vec2 Monkey::AnyPoint() {
  // x is drawn in a statement of its own because the order of two draws in one argument list is
  // left to the compiler, and a seed must give the same point everywhere.
  const float x = random_.Range(-0.05f, 1.05f);
  return Vec2(x, random_.Range(-0.05f, 1.05f)) * Vec2(Display::Size());
}

Vec2 Monkey::Aim() {
  // A scene that has only just been loaded has not been laid out yet.
  Canvas::ForceUpdateAll();
  std::vector<Ref<SceneObject>> objects = ActiveObjects();
  for (size_t left = objects.size(); left > 1; --left)
    std::swap(objects[left - 1], objects[random_.Index(left)]);
  // value_or takes its argument ready made, so AnyPoint draws two numbers even when an object is
  // found.
  return FirstTapPoint(objects).value_or(AnyPoint());
}

Key Monkey::AnyKey() {
  // One key in three may be any at all; the rest come from the menu keys, where Return stands
  // twice.
  const Key key = random_.Index(3) == 0 ? Key(random_.Index(kKeyCount)) : Pick(kMenuKeys);
  mayHaveStoppedTime_ |= key == Key::F1;
  return key;
}

void Monkey::LiftPointer() {
  // The flag is cleared as it is read, so the pointer goes up once, and only if Hold left it down.
  if (std::exchange(holdsPointer_, false)) driver_.Up();
}

std::string Monkey::Tap() {
  LiftPointer();
  const Vec2 point = Aim();
  driver_.Tap(point);
  return Said("tap", point);
}

// Taking a tower apart from the top is what wins a level now and then.
std::string Monkey::TapHighest() {
  LiftPointer();
  std::vector<Ref<SceneObject>> objects = ActiveObjects();
  std::erase_if(objects, [](const Ref<SceneObject>& object) { return !object->As<PieceScript>(); });
  // Highest first. FirstTapPoint then passes over pieces that cannot be tapped, but only among the
  // top three; if none can, a plain Tap takes over.
  std::ranges::stable_sort(objects, std::greater(), [](const auto& object) { return object->Position().y; });
  objects.resize(std::min(objects.size(), kHighestPieces));
  const std::optional<Vec2> highest = FirstTapPoint(objects);
  if (!highest) return Tap();
  const Vec2 point = *highest;
  driver_.Tap(point);
  driver_.Frames(random_.Range(0, kLongestIdle));
  return Said("tap", point);
}

std::string Monkey::DoubleTap() {
  LiftPointer();
  const Vec2 point = Aim();
  driver_.Tap(point);
  driver_.Frames(random_.Range(0, 4));
  driver_.Tap(point);
  return Said("double tap", point);
}

std::string Monkey::TapAnywhere() {
  LiftPointer();
  const Vec2 point = AnyPoint();
  driver_.Tap(point);
  return Said("tap", point);
}

std::string Monkey::TapWithTwoFingers() {
  LiftPointer();
  const Vec2 first = Aim(), second = Aim();
  // The second finger is posted ahead of each driver call, so that both go down, and later up,
  // together.
  Input::Post(Touch{kSecondFinger, second, TouchPhase::Began});
  driver_.Down(first);
  Input::Post(Touch{kSecondFinger, second, TouchPhase::Ended});
  driver_.Up();
  return Said("tap", first) + Said(" and", second);
}

std::string Monkey::Drag() {
  LiftPointer();
  const Vec2 from = Aim(), to = AnyPoint();
  driver_.Drag(from, to, random_.Range(1, kLongestDrag));
  return Said("drag", from) + Said(" to", to);
}

std::string Monkey::Hold() {
  const Vec2 point = Aim();
  // A pointer that is already down is moved instead of pressed again. It stays down until a
  // gesture that lifts it first, or Leave.
  std::exchange(holdsPointer_, true) ? driver_.Move(point) : driver_.Down(point);
  return Said("hold", point);
}

std::string Monkey::Scroll() {
  const Vec2 point = Aim();
  Input::Post(WheelEvent{{0, random_.Range(-5, 6)}});
  driver_.Move(point);
  return Said("wheel", point);
}

std::string Monkey::PressKey() {
  const Key key = AnyKey();
  driver_.Press(key);
  return fmt::format("key {}", NameOf(key));
}

std::string Monkey::HoldKey() {
  const Key key = AnyKey();
  Input::Post(KeyEvent{key, true});
  return fmt::format("hold key {}", NameOf(key));
}

std::string Monkey::TiltStick() {
  // Alternates between a random tilt and the centre. The text shows it a hundredfold, since Said
  // prints no decimals: 0.37 becomes 37.
  const Vec2 tilt = Input::Stick() == Vec2(0) ? Vec2(random_.InsideUnitSphere()) : Vec2(0);
  Input::Post(StickEvent{tilt});
  return Said("stick", tilt * 100.0f);
}

std::string Monkey::SwapPointer() {
  // Lifted before the swap, so that the device that went down also comes up.
  LiftPointer();
  driver_.UseTouch(usesTouch_ = !usesTouch_);
  return usesTouch_ ? "use a finger" : "use the mouse";
}

std::string Monkey::Resize() {
  const Vec2i size = random_.Value() < kOddSizeShare ? Pick(kOddSizes) : Pick(kUsualSizes);
  driver_.Resize(size);
  return Said("resize", size);
}

std::string Monkey::GoAway() {
  const double seconds = Pick(kSecondsAway);
  app_.SetFocused(random_.Index(2) == 0);
  app_.SetInBackground(true);
  // The whole absence is one long frame, and the focus is lost beforehand in half the cases.
  app_.Frame(seconds);
  app_.SetInBackground(false);
  app_.SetFocused(true);
  return fmt::format("go away for {} s", seconds);
}

std::string Monkey::Stall() {
  const double seconds = Pick(kStallSeconds);
  app_.Frame(seconds);
  return fmt::format("a frame of {} s", seconds);
}

std::string Monkey::Idle() {
  const int frames = random_.Range(1, kLongestIdle);
  driver_.Frames(frames);
  return fmt::format("wait {} frames", frames);
}

std::string Monkey::Draw() {
  // Without draws_ the frame still runs, so the gesture takes one frame either way.
  Rendering::DrawOffscreen(draws_);
  driver_.Frames(1);
  Rendering::DrawOffscreen(false);
  return "draw";
}

}  // namespace zorva::monkey
