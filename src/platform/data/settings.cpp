/*
 * Keeps the run's settings as one JSON tree, addressed by dotted paths. The getters walk down it
 * and treat a missing member or a value of the wrong kind as no value, while `SetString` builds
 * whatever its path lacks. `Load` checks a whole file against the current tree before merging it,
 * so a rejected file changes nothing.
 */
#include "platform/settings.h"

#include <fmt/core.h>

#include "platform/data/json_document.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/per_run.h"
#include "platform/text_util.h"

namespace zorva {
namespace {

using nlohmann::json;

struct SettingsState {
  json root = json::object();
};

json& Root() { return RunState<SettingsState>().root; }

const json& Find(std::string_view path) {
  static const json absent;
  const json* node = &Root();
  for (const std::string_view name : Split(path, '.')) {
    // On a node that isn't an object `find` gives `end`, so a path that runs through a plain value
    // counts as absent too.
    const auto member = node->find(name);
    if (member == node->end()) return absent;
    node = &*member;
  }
  return *node;
}

/// Why `overrides` can't be laid over `current`. A value of the wrong kind would otherwise be ignored without
/// a word, and the mistake hard to find.
std::optional<std::string> FindMismatch(const json& current, const json& overrides, const std::string& path) {
  for (const auto& [name, value] : overrides.items()) {
    const auto old = current.find(name);
    if (old == current.end()) continue;
    // The library calls integers and fractions alike "number", so 1 may replace 0.5.
    if (std::string_view(old->type_name()) != value.type_name()) {
      return fmt::format("{}{} must be of type {}", path, name, old->type_name());
    }
    if (!value.is_object()) continue;
    if (auto mismatch = FindMismatch(*old, value, path + name + ".")) return mismatch;
  }
  return std::nullopt;
}

}  // namespace

std::string Settings::GetString(std::string_view path, std::string_view fallback) {
  const json& value = Find(path);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

std::vector<std::string> Settings::GetStrings(std::string_view path) {
  std::vector<std::string> texts;
  // Null has no items, so an absent path gives an empty list. A plain value iterates as itself, so
  // a lone string gives a list of one.
  for (const json& item : Find(path)) {
    if (item.is_string()) texts.push_back(item.get<std::string>());
  }
  return texts;
}

int Settings::GetInt(std::string_view path, int fallback) { return JsonInt(Find(path)).value_or(fallback); }

void Settings::Load(const std::filesystem::path& file) {
  const auto unusable = [&](std::string_view reason) {
    return EngineError(fmt::format("The settings file {} can't be used: {}.", file.string(), reason));
  };
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw unusable("it can't be read");

  std::string error;
  const std::optional<json> overrides = ParseJsonDocument(*text, error);
  if (!overrides) throw unusable(error);
  if (!overrides->is_object()) throw unusable("it must hold a JSON object");
  if (const auto mismatch = FindMismatch(Root(), *overrides, "")) throw unusable(*mismatch);
  // Merging goes down into objects member by member, but an array is replaced whole.
  Root().update(*overrides, /*merge_objects=*/true);
}

void Settings::SetString(std::string_view path, std::string_view value) {
  json* node = &Root();
  for (const std::string_view name : Split(path, '.')) {
    // A plain value in the way is given up: if `a` is 1, setting `a.b` turns `a` into an object
    // and drops the 1.
    if (!node->is_object()) *node = json::object();
    node = &(*node)[std::string(name)];
  }
  *node = value;
}

}  // namespace zorva
