/*
 * Turns one line of a script into calls on the driver, the level player, the store and the game,
 * and the outcome into one JSON object. RunCommand looks the first word up in kCommands and hands
 * the function a Call, from whose words it takes its arguments and to whose reply it adds its
 * results. Whatever doesn't fit is thrown through Require and becomes the error text of the reply.
 * A script's y runs down from the top while the driver's runs up, so points pass through Flip both
 * on the way in and on the way out.
 */
#include "playtest/commands.h"

#include <map>
#include <nlohmann/json.hpp>

#include "app/options.h"
#include "platform/device.h"
#include "platform/json.h"
#include "platform/scene/callbacks.h"
#include "platform/store.h"
#include "platform/text_util.h"
#include "playtest/level_player.h"

namespace zorva {
namespace {

using Reply = nlohmann::ordered_json;

void Require(bool holds, const std::string& complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

/// Between a script's pixels and screen points, in either direction.
Vec2 Flip(Vec2 point) { return {point.x, float(Display::Height()) - point.y}; }

/// The words of a command, taken from the left.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(Trim(line)) {}

  // Each call consumes its word, so arguments must be read in the order in which the script gives
  // them. With no blank left, find_first_of gives npos and substr takes all that remains.
  std::string Word() {
    Require(!rest_.empty(), "an argument is missing");
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
    rest_ = Trim(rest_.substr(word.size()));
    return std::string(word);
  }
  // Takes the remainder whole, which lets object names and file names contain blanks. Nothing can
  // be read after it.
  std::string Rest() {
    Require(!rest_.empty(), "an argument is missing");
    return std::string(std::exchange(rest_, {}));
  }
  int Int() { return Number(ParseInt); }
  // Braces evaluate their parts from left to right, so x is read before y. On a screen 800 high,
  // "10 200" becomes (10, 600).
  Vec2 Point() { return Flip({Number(ParseFloat), Number(ParseFloat)}); }

 private:
  template <class T>
  T Number(std::optional<T> (*parse)(std::string_view)) {
    const std::string word = Word();
    const std::optional<T> number = parse(word);
    Require(number.has_value(), "\"" + word + "\" is no number of the kind needed");
    return *number;
  }

  std::string_view rest_;
};

struct Call {
  Playtest& playtest;
  Driver& driver;
  Words words;
  Reply& reply;
};

Reply Describe(const SceneObject& object) {
  Reply entry = {{"name", object.name}, {"path", object.Path()}, {"components", Reply::array()}};
  for (const Ref<Component>& component : object.GetComponents<Component>()) {
    const Component& actual = *component;
    entry["components"].push_back(TypeName(typeid(actual)));
  }
  entry["position"] = {object.Position().x, object.Position().y};
  if (const auto text = Driver::TextOf(object)) entry["text"] = *text;
  // Left out when no tap reaches the object, and flipped so that a script can pass it straight to
  // the tap command.
  if (const auto point = Driver::TapPoint(object))
    entry["at"] = {RoundToInt(point->x), RoundToInt(Flip(*point).y)};
  return entry;
}

void ListObjects(Call& call) {
  Reply& objects = call.reply["objects"] = Reply::array();
  for (const Ref<SceneObject>& object : ActiveObjects()) objects.push_back(Describe(*object));
}

void RunFrames(Call& call) {
  const int count = call.words.Int();
  Require(count >= 0, "frames can't run backwards");
  call.driver.Frames(count);
}

void PressKey(Call& call) {
  const std::string name = call.words.Word();
  const std::optional<Key> key = KeyNamed(name);
  Require(key.has_value(), "there is no key named \"" + name + "\"");
  call.driver.Press(*key);
}

void Resize(Call& call) {
  const Vec2i size{call.words.Int(), call.words.Int()};
  Require(IsUsableSize(size), "the game can't draw at that size");
  call.driver.Resize(size);
}

void StartLevel(Call& call) {
  LevelPlayer player(call.playtest.game, call.driver);
  const std::string category = call.words.Word();
  if (category == "INFINITE") return player.StartEndless();
  player.Start(category, call.words.Int());
}

void TakeScreenshot(Call& call) {
  const std::string file = call.words.Rest();
  Require(Driver::Screenshot(file), "can't write " + file);
}

void GetStored(Call& call) {
  // The reference holds only while no other key is added to the reply, as ordered_json keeps its
  // members in a vector that may move them. A key that isn't stored leaves null.
  Reply& value = call.reply["value"] = nullptr;
  if (const auto stored = Store::Get(call.words.Rest())) {
    std::visit([&](const auto& held) { value = held; }, *stored);
  }
}

void SetStored(Call& call) {
  const std::string key = call.words.Word();
  const std::string text = call.words.Rest();
  // Text that isn't JSON goes on to the number tests with an empty value. The int test has to come
  // before the float test, or 5 would be stored as a float; "5" in quotes becomes a string.
  const Json value = Json::Parse(text).value_or(Json());
  if (const auto string = value.AsString()) {
    Store::SetString(key, *string);
  } else if (const auto whole = ParseInt(text)) {
    Store::SetInt(key, *whole);
  } else {
    const std::optional<float> real = ParseFloat(text);
    Require(real.has_value(), text + " is no int, float or quoted string");
    Store::SetFloat(key, *real);
  }
}

void ReportStats(Call& call) {
  const Driver::Stats stats = Driver::Count();
  call.reply.update({{"objects", stats.objects},
                     {"bodies", stats.bodies},
                     {"routines", stats.routines},
                     {"textures", stats.textures}});
}

const std::map<std::string, void (*)(Call&)> kCommands = {
    {"frames", RunFrames},
    {"tap", [](Call& call) { call.driver.Tap(call.words.Point()); }},
    {"down", [](Call& call) { call.driver.Down(call.words.Point()); }},
    {"move", [](Call& call) { call.driver.Move(call.words.Point()); }},
    {"up", [](Call& call) { call.driver.Up(); }},
    {"press",
     [](Call& call) { Require(call.driver.TapOn(call.words.Rest()), "no tap reaches such an object"); }},
    {"key", PressKey},
    {"resize", Resize},
    {"background", [](Call& call) { call.playtest.game.Platform().SetInBackground(true); }},
    {"foreground", [](Call& call) { call.playtest.game.Platform().SetInBackground(false); }},
    {"objects", ListObjects},
    {"get", GetStored},
    {"set", SetStored},
    {"log", [](Call& call) { call.reply["lines"] = call.playtest.log.Take(); }},
    {"screenshot", TakeScreenshot},
    {"scenes", [](Call& call) { call.reply["scenes"] = Scenes::Names(); }},
    {"scene", [](Call& call) { call.playtest.game.OpenScene(call.words.Rest()); }},
    {"level", StartLevel},
    {"stats", ReportStats},
};

}  // namespace

std::string RunCommand(Playtest& playtest, std::string_view line) {
  Reply reply = {{"ok", true}};
  try {
    Call call{playtest, playtest.driver, Words(line), reply};
    const std::string name = call.words.Word();
    Require(kCommands.contains(name), "there is no command named \"" + name + "\"");
    kCommands.at(name)(call);
  } catch (const std::exception& error) {
    // Replaces the whole reply, so results gathered before the throw are dropped, though what the
    // command did to the game stays done.
    reply = {{"ok", false}, {"error", error.what()}};
  }
  reply.update(
      {{"scene", Scenes::ActiveName()}, {"frame", Time::FrameCount()}, {"errors", CaughtErrorCount()}});
  // An indent of -1 keeps the answer on one line. Invalid UTF-8, say in a log message, is
  // replaced, where dump would otherwise throw outside the try block.
  return reply.dump(-1, ' ', false, Reply::error_handler_t::replace);
}

}  // namespace zorva
