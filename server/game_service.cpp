/*
 * Answers the game's web requests: fixed files by GET and score forms by POST. Handle looks the
 * path up in two tables, checks the method and passes the request to ServeFile or a form's method.
 * The form methods read their fields through Field and Number, which throw BadField for Handle to
 * turn into a 400. Scores live in one table that SaveScore adds to and the other two forms look
 * into.
 */
#include "server/game_service.h"

#include <algorithm>
#include <limits>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/text_util.h"

namespace zorva::server {
namespace {

constexpr int kMaxLevelNumber = 9999;
// A larger limit is lowered to this and not refused.
constexpr int kMaxRows = 100;
constexpr int kMaxInt = std::numeric_limits<int>::max();

// A request's path only ever picks from this list, so none can lead out of the folder.
const std::map<std::string_view, std::string_view> kFileTypes = {
    {"/brindlemoor-config-2022-02.txt", "text/plain; charset=utf-8"},
    {"/gdpr/cst.xml", "application/xml; charset=utf-8"},
    {"/links/policy.html", "text/html; charset=utf-8"},
    {"/links/ads.html", "text/html; charset=utf-8"},
};

/// What is wrong with a form, in words that repeat nothing of it.
struct BadField : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string Field(const Request& request, const std::string& name) {
  if (auto text = request.FormField(name)) return *text;
  throw BadField(fmt::format("The field {} is missing.", name));
}

// Accepts 0 and `max` themselves. For a level number, 9999 passes, while -1, 10000 and text that
// ParseInt can't read all give the same complaint.
int Number(const Request& request, const std::string& name, int max) {
  const std::optional<int> number = ParseInt(Field(request, name));
  if (number && *number >= 0 && *number <= max) return *number;
  throw BadField(fmt::format("The field {} must be a whole number from 0 to {}.", name, max));
}

Submission ScoreIn(const Request& request) {
  // Braces evaluate from left to right, so when both fields are bad the answer names levelNumber.
  return {Number(request, "levelNumber", kMaxLevelNumber), Number(request, "score", kMaxInt)};
}

ServiceConfig Checked(ServiceConfig config) {
  if (config.checksum.alphabet.empty()) throw std::runtime_error("The setting checksum.alphabet is empty.");
  return config;
}

}  // namespace

ServiceConfig ServiceConfig::Default(const std::filesystem::path& dataFolder) {
  return {dataFolder / "scores.db", Resources::Folder() / "web", ChecksumRule::FromSettings()};
}

// The settings are checked before the score file is opened. scores_ reads config_, so config_ must
// be declared first in the class.
GameService::GameService(ServiceConfig config)
    : config_(Checked(std::move(config))), scores_(config_.scoresFile) {}

Response GameService::Handle(const Request& request) {
  static const std::map<std::string_view, Response (GameService::*)(const Request&)> kForms = {
      {"/brindlemoor/save_score.php", &GameService::SaveScore},
      {"/brindlemoor/load_score.php", &GameService::LoadScore},
      {"/brindlemoor/get_top_scores.php", &GameService::TopScores},
  };

  // Paths are matched before methods, so an unknown address gets a 404 whatever the method, and a
  // known one with the wrong method a 405.
  if (const auto file = kFileTypes.find(request.path); file != kFileTypes.end()) {
    if (request.method != "GET") return Response::Error(405, "This address takes a GET.");
    return ServeFile(file->first, file->second);
  }
  const auto form = kForms.find(request.path);
  if (form == kForms.end()) return Response::Error(404, "There is nothing at this address.");
  if (request.method != "POST") return Response::Error(405, "This address takes a POST.");
  // Turns BadField alone into an answer; any other exception, such as one from the score table,
  // goes on to the caller.
  try {
    return (this->*form->second)(request);
  } catch (const BadField& fault) {
    return Response::Error(400, fault.what());
  }
}

Response GameService::ServeFile(std::string_view path, std::string_view contentType) const {
  // Read each time, so that an operator's change takes effect at once.
  const std::filesystem::path file = config_.filesFolder / path.substr(1);
  if (auto text = ReadFile(file)) return {200, std::string(contentType), std::move(*text)};
  // The client gets the same 404 as for an unknown address, so the log is where the two can be
  // told apart.
  LogWarning("The server can't read {}.", file.string());
  return Response::Error(404, "There is nothing at this address.");
}

Response GameService::SaveScore(const Request& request) {
  const Submission submission = ScoreIn(request);
  // Reached with numbers already in range. A missing cs gives a 400 and a wrong one a 403, and in
  // both cases nothing is stored.
  if (Field(request, "cs") != config_.checksum.Of(submission.score)) {
    return Response::Error(403, "The checksum does not match the score.");
  }
  scores_.Add({&submission, 1});
  return Response::Json(R"({"status":"OK"})");
}

// Ranks the score that was sent without storing it. One row is enough for the best score, and a
// level with no rows reports 0.
Response GameService::LoadScore(const Request& request) {
  const auto [levelNumber, score] = ScoreIn(request);
  const Standing standing = scores_.Look(levelNumber, score, 1);
  // Doubled braces are fmt's way to print a single one.
  return Response::Json(fmt::format(R"({{"status":"OK","level_number":{},"best_score":{},"player_rank":{}}})",
                                    levelNumber, standing.top.empty() ? 0 : standing.top.front().score,
                                    standing.rank));
}

Response GameService::TopScores(const Request& request) {
  const auto [levelNumber, score] = ScoreIn(request);
  // Number accepts any limit from 0 up, and the cap follows: 12 stays 12, 500 becomes 100, and 0
  // asks for no rows.
  const int limit = std::min(Number(request, "limit", kMaxInt), kMaxRows);
  const Standing standing = scores_.Look(levelNumber, score, size_t(limit));

  std::string rows;
  for (const ScoreRow& row : standing.top) {
    // The comma goes before every row but the first, when `rows` is still empty. With no rows at
    // all the list becomes [], which is still valid JSON.
    rows += fmt::format(R"({}{{"level_number":{},"score":{},"count":{}}})", rows.empty() ? "" : ",",
                        levelNumber, row.score, row.count);
  }
  return Response::Json(
      fmt::format(R"({{"status":"OK","player_rank":{},"scores_data":[{}]}})", standing.rank, rows));
}

}  // namespace zorva::server
