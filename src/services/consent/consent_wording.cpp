/*
 * Turns the server's XML into a ConsentWording. It gives up at the first missing text and names it
 * in error, so a caller never gets a partly filled wording.
 */
#include "services/consent/consent_wording.h"

#include <fmt/core.h>

#include "platform/text_util.h"
#include "platform/xml.h"

namespace zorva {
namespace {

// Pairs each element name with the member it fills, so the loop below can store text1 through
// wording.*field. The order decides which missing text is reported first.
constexpr std::pair<std::string_view, std::string ConsentWording::*> kTexts[] = {
    {"titleText", &ConsentWording::titleText}, {"text1", &ConsentWording::text1},
    {"text2", &ConsentWording::text2},         {"yesText", &ConsentWording::yesText},
    {"noText", &ConsentWording::noText},
};

}  // namespace

std::optional<ConsentWording> ParseConsentWording(std::string_view xml, std::string& error) {
  const auto document = XmlDocument::Parse(xml);
  if (!document) {
    error = "The wording is not XML";
    return std::nullopt;
  }

  ConsentWording wording;
  for (const auto& [name, field] : kTexts) {
    const auto text = document->ElementText(name);
    if (!text) {
      error = fmt::format("The wording has no \"{}\"", name);
      return std::nullopt;
    }
    wording.*field = Trim(*text);
  }
  // A missing element means yes. Any other text than "yes", even "true", turns the question off.
  wording.enableCheck = document->ElementText("enableCheck").value_or("yes") == "yes";
  return wording;
}

}  // namespace zorva
