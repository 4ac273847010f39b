/*
 * Queues events as they are posted and applies them in order when a frame begins, until one has to
 * wait. A key or the pointer's button changes at most once a frame, so a press and release posted
 * together are seen in two successive frames. A waiting event holds back those behind it, which
 * preserves their order. The queries read the shared state and never the queue.
 */
#include "platform/input.h"

#include <array>
#include <deque>

#include "platform/per_run.h"

namespace zorva {
namespace {

// The order must match `Key`, as names and keys are converted by position. The length follows from
// `Pad1`, so a key added after it needs the bound moved as well.
constexpr std::array<std::string_view, size_t(Key::Pad1) + 1> kKeyNames = {
    "Escape", "Return", "KeypadEnter", "Space", "Left", "Right", "Up", "Down", "LeftControl", "F1",   "F2",
    "P",      "Q",      "1",           "2",     "3",    "4",     "5",  "Home", "Menu",        "Pad0", "Pad1"};

/// A key or the pointer's button.
struct Switch {
  bool held = false;
  bool changed = false;

  bool WentDown() const { return changed && held; }
  bool WentUp() const { return changed && !held; }
  // A repeated press finds the key already held and marks no change, and `|=` keeps a change
  // marked earlier.
  void Set(bool down) { changed |= std::exchange(held, down) != down; }
};

/// Each `Apply` answers false for an event that has to wait for the next frame.
struct InputState {
  bool Apply(const KeyEvent& event) {
    Switch& key = keys[size_t(event.key)];
    if (key.changed) return false;
    key.Set(event.down);
    return true;
  }

  bool Apply(const PointerEvent& event) {
    // Even a plain move waits once the button has changed, so the position stays where the press
    // or release happened.
    if (pointer.changed) return false;
    hasPointer = true;
    pointerPosition = event.position;
    if (event.down) pointer.Set(*event.down);
    return true;
  }

  bool Apply(const Touch& event) {
    const auto known = std::ranges::find(touches, event.id, &Touch::id);
    const bool isNew = known == touches.end();
    // An unknown finger that isn't beginning is dropped; answering true takes the event off the
    // queue.
    if (isNew && event.phase != TouchPhase::Began) return true;
    // Lets the beginning or end of a touch stand for a frame. An id used again right after its end
    // waits until the old touch is erased.
    if (!isNew && (known->phase == TouchPhase::Began || known->phase == TouchPhase::Ended)) return false;

    // The first finger drives the pointer until it lifts. A second finger that is already down
    // doesn't take over; only a new one can.
    if (event.id == pointerFinger || (isNew && !pointerFinger)) {
      const bool down = event.phase != TouchPhase::Ended;
      // Comes before any change to the touches, so an event that has to wait leaves nothing half
      // done and can be applied again whole.
      if (!Apply(PointerEvent{event.position, down})) return false;
      pointerFinger = down ? std::optional(event.id) : std::nullopt;
    }
    (isNew ? touches.emplace_back() : *known) = event;
    return true;
  }

  bool Apply(const WheelEvent& event) {
    wheel += event.notches;
    return true;
  }

  bool Apply(const StickEvent& event) {
    stick = event.tilt;
    return true;
  }

  bool Apply(const PadsEvent& event) {
    pads = event.names;
    return true;
  }

  std::deque<InputEvent> queue;
  std::array<Switch, kKeyNames.size()> keys;
  Switch pointer;
  bool hasPointer = false;
  Vec2 pointerPosition{0}, wheel{0}, stick{0};
  std::vector<Touch> touches;
  std::optional<int> pointerFinger;
  std::vector<std::string> pads;
};

InputState& state = PerRun<InputState>();

float Axis(Key negative, Key positive, float stick) {
  const int keys = int(Input::KeyHeld(positive)) - int(Input::KeyHeld(negative));
  // Keys win over the stick. Opposite keys held together cancel to 0, and then the stick counts.
  return keys != 0 ? float(keys) : stick;
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  const auto found = std::ranges::find(kKeyNames, name);
  return found == kKeyNames.end() ? std::nullopt : std::optional(Key(found - kKeyNames.begin()));
}

std::string_view NameOf(Key key) { return kKeyNames[size_t(key)]; }

bool Input::KeyDown(Key key) { return state.keys[size_t(key)].WentDown(); }
bool Input::KeyHeld(Key key) { return state.keys[size_t(key)].held; }
bool Input::KeyUp(Key key) { return state.keys[size_t(key)].WentUp(); }
bool Input::SubmitDown() { return KeyDown(Key::Return) || KeyDown(Key::KeypadEnter) || KeyDown(Key::Pad0); }
bool Input::FireHeld() { return PointerHeld() || KeyHeld(Key::LeftControl) || KeyHeld(Key::Pad0); }

Vec2 Input::Axes() {
  return {Axis(Key::Left, Key::Right, state.stick.x), Axis(Key::Down, Key::Up, state.stick.y)};
}
Vec2 Input::Stick() { return state.stick; }
const std::vector<std::string>& Input::JoystickNames() { return state.pads; }

bool Input::HasPointer() { return state.hasPointer; }
Vec2 Input::PointerPosition() { return state.pointerPosition; }
bool Input::PointerDown() { return state.pointer.WentDown(); }
bool Input::PointerHeld() { return state.pointer.held; }
bool Input::PointerUp() { return state.pointer.WentUp(); }
Vec2 Input::Wheel() { return state.wheel; }
std::span<const Touch> Input::Touches() { return state.touches; }

void Input::Post(InputEvent event) { state.queue.push_back(std::move(event)); }

void Input::BeginFrame() {
  // Has to come before the queue, since change marks left from the last frame would make new
  // events wait.
  Consume();
  std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  // Also clears `Began`, without which the finger's next event would wait forever.
  for (Touch& touch : state.touches) touch.phase = TouchPhase::Stationary;

  const auto apply = [](const auto& event) { return state.Apply(event); };
  while (!state.queue.empty() && std::visit(apply, state.queue.front())) state.queue.pop_front();
}

// Clears the presses, releases and wheel travel of this frame but leaves held keys and touches as
// they are.
void Input::Consume() {
  for (Switch& key : state.keys) key.changed = false;
  state.pointer.changed = false;
  state.wheel = Vec2(0);
}

}  // namespace zorva
