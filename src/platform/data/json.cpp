/*
 * Turns JSON text into read-only handles onto one shared document. Parsing measures the nesting
 * first and then lets the library build the tree. A handle to a member or item points into that
 * tree and shares ownership of its root, so it keeps the whole document alive. A lookup that finds
 * nothing gives an empty handle, which reads as null, so lookups can be chained without checks
 * between them.
 */
#include "platform/json.h"

#include "platform/data/json_document.h"
#include "platform/geometry.h"

namespace zorva {
namespace {

constexpr int kMaxDepth = 64;

/// Measured before parsing, because copying or comparing a document recurses once for each level.
bool IsNestedTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      // Steps over the escaped character, so that an escaped quote doesn't end the string.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

const nlohmann::json& Node(const std::shared_ptr<const void>& value) {
  static const nlohmann::json null;
  return value ? *static_cast<const nlohmann::json*>(value.get()) : null;
}

}  // namespace

std::optional<nlohmann::json> ParseJsonDocument(std::string_view text, std::string& error) {
  if (IsNestedTooDeep(text)) {
    error = "it is nested too deep";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& fault) {
    // The library's messages begin with an identifier in brackets that means nothing to a reader.
    const std::string_view message = fault.what();
    // Without a space `find` gives npos, and npos + 1 wraps to 0, which keeps the whole message.
    error = message.substr(message.find(' ') + 1);
    return std::nullopt;
  }
}

std::optional<int> JsonInt(const nlohmann::json& node) {
  if (!node.is_number()) return std::nullopt;
  const auto number = node.get<double>();
  // A number out of range is held at an int's limit and so differs from the original: 3.0 gives 3,
  // while 3.5 and 3e9 give nothing.
  const int whole = TruncateToInt(number);
  return whole == number ? std::optional(whole) : std::nullopt;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  std::string unwanted;
  std::optional<nlohmann::json> document = ParseJsonDocument(text, error ? *error : unwanted);
  if (!document) return std::nullopt;
  return Json(std::make_shared<const nlohmann::json>(std::move(*document)));
}

bool Json::IsNull() const { return Node(value_).is_null(); }
bool Json::IsArray() const { return Node(value_).is_array(); }

Json Json::operator[](std::string_view member) const {
  const auto found = Node(value_).find(member);
  // The pair calls the aliasing constructor of `shared_ptr`: it owns the root but points at the
  // member.
  return found == Node(value_).end() ? Json() : Json({value_, &*found});
}

std::vector<Json> Json::Items() const {
  std::vector<Json> items;
  if (!IsArray()) return items;
  for (const nlohmann::json& item : Node(value_)) items.push_back(Json({value_, &item}));
  return items;
}

std::optional<std::string> Json::AsString() const {
  return Node(value_).is_string() ? std::optional(Node(value_).get<std::string>()) : std::nullopt;
}

std::optional<int> Json::AsInt() const { return JsonInt(Node(value_)); }

std::string JsonQuote(std::string_view text) {
  // With `replace`, invalid UTF-8 becomes the replacement character; the default handler would
  // throw.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace zorva
