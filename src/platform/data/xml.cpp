/*
 * Parses XML text into a tree and reads the joined text of an element out of it by name.
 */
#include "platform/xml.h"

#include <pugixml.hpp>

namespace zorva {
namespace {

/// Joins the text of every node below the one it walks, which it does without recursion.
struct TextCollector : pugi::xml_tree_walker {
  bool for_each(pugi::xml_node& node) override {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
    return true;
  }

  std::string text;
};

}  // namespace

struct XmlDocument::Tree {
  pugi::xml_document document;
};

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text) {
  auto tree = std::make_shared<Tree>();
  // `load_buffer` copies the text, so the caller's buffer may go afterwards. `parse_ws_pcdata`
  // keeps text that is only white space, such as the space between two inline elements.
  if (!tree->document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata)) {
    return std::nullopt;
  }
  XmlDocument parsed;
  parsed.tree_ = std::move(tree);
  return parsed;
}

std::optional<std::string> XmlDocument::ElementText(std::string_view name) const {
  if (!tree_) return std::nullopt;
  // The search goes depth first, so the first match in document order wins. An element without
  // text gives an empty string, not nothing.
  pugi::xml_node element = tree_->document.find_node(
      [name](pugi::xml_node node) { return node.type() == pugi::node_element && node.name() == name; });
  if (!element) return std::nullopt;

  TextCollector collector;
  element.traverse(collector);
  return std::move(collector.text);
}

}  // namespace zorva
