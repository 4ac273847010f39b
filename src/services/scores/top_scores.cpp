/*
 * Turns the text of a top scores reply into a rank and rows, or into a fault with a short detail.
 * The checks run from the outside in: JSON, status, rank, list and then each entry. A fault in the
 * outer parts yields no rows, while a bad entry ends the reading and keeps what came before it.
 */
#include "services/scores/top_scores.h"

#include <fmt/core.h>

#include "platform/json.h"
#include "platform/text_util.h"

namespace zorva {
namespace {

using Fault = TopScores::Fault;

/// In characters; more would not fit on the screen.
constexpr size_t kLongestDetail = 160;

// Cuts by decoded characters and not by bytes, so that a character of several bytes is never
// split.
TopScores Failure(Fault fault, std::string_view detail) {
  return {.fault = fault, .detail = EncodeUtf8(DecodeUtf8(detail).substr(0, kLongestDetail))};
}

/// A server may send its numbers as texts.
std::optional<int> IntegerOf(const Json& value) {
  // Both 12 and "12" give 12. A text is judged by ParseInt alone.
  const auto text = value.AsString();
  return text ? ParseInt(*text) : value.AsInt();
}

std::optional<TopScores::Row> RowOf(const Json& entry) {
  const auto levelNumber = IntegerOf(entry["level_number"]);
  const auto score = IntegerOf(entry["score"]);
  const auto count = IntegerOf(entry["count"]);
  if (!levelNumber || !score || !count) return std::nullopt;
  return TopScores::Row{*levelNumber, *score, *count};
}

}  // namespace

TopScores ParseTopScores(std::string_view reply) {
  std::string error;
  const std::optional<Json> json = Json::Parse(reply, &error);
  if (!json) return Failure(Fault::Unreadable, error);
  const Json& root = *json;
  if (root["status"].AsString() != "OK")
    return Failure(Fault::Refused, root["error"].AsString().value_or(""));

  const auto rank = IntegerOf(root["player_rank"]);
  if (!rank) return Failure(Fault::Unreadable, R"("player_rank" is not a whole number)");
  const Json entries = root["scores_data"];
  // Null is accepted beside a list, so a good reply need not carry one.
  if (!entries.IsNull() && !entries.IsArray())
    return Failure(Fault::Unreadable, R"("scores_data" is not a list)");

  TopScores scores{.playerRank = *rank};
  for (const Json& entry : entries.Items()) {
    // Tested before the entry is read, so a malformed thirteenth entry does no harm.
    if (std::ssize(scores.rows) == TopScores::kLimit) break;
    const auto row = RowOf(entry);
    if (!row) {
      scores.fault = Fault::BadRow;
      // Counts from 1: with two good rows stored, the message names row 3.
      scores.detail = fmt::format("Row {} lacks one of its numbers", scores.rows.size() + 1);
      break;
    }
    scores.rows.push_back(*row);
  }
  return scores;
}

}  // namespace zorva
