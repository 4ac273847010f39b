#pragma once

// What the JSON reader shares with the settings, which also change their document.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace zorva {

std::optional<nlohmann::json> ParseJsonDocument(std::string_view text, std::string& error);
/// A whole number within an int's range.
std::optional<int> JsonInt(const nlohmann::json& node);

}  // namespace zorva
