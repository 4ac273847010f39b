/*
 * Keeps a line of text per level, read from a file in the source tree into a map by resource name.
 * Changes through Set stay in memory until Save.
 */
#include "solver/ledger.h"

#include <fmt/core.h>

#include "platform/files.h"
#include "platform/text_util.h"

namespace zorva::solver {

std::filesystem::path SourcePath(std::string_view name) {
  return std::filesystem::path(ZORVA_SOURCE_DIR) / name;
}

Ledger Ledger::Solutions() {
  return {"tools/solver/solutions.txt",
          "Written by `zorva-solver solve`. A level, then its taps as FRAME:PIECE."};
}

Ledger Ledger::Difficulties() {
  return {
      "tools/solver/difficulty.txt",
      "Written by `zorva-solver measure`. A level, then WINS/PLAYS of the careless and the careful player."};
}

// The first space ends the name, so "a/b 15:3 40:7" gives "a/b" and "15:3 40:7". Of two lines for
// one level the first stays. heading_ is only a view, so it needs text that outlives the ledger,
// such as a literal.
Ledger::Ledger(std::string_view file, std::string_view heading) : file_(SourcePath(file)), heading_(heading) {
  const std::string text = ReadFile(file_).value_or("");
  for (const std::string_view line : Split(text, '\n')) {
    const size_t space = line.find(' ');
    if (line.starts_with('#') || space == std::string_view::npos) continue;
    entries_.emplace(line.substr(0, space), Trim(line.substr(space)));
  }
}

// The view points into the map, so a Set for the same level spoils it.
std::string_view Ledger::Of(const Level& level) const {
  const auto entry = entries_.find(level.resourceName);
  return entry == entries_.end() ? std::string_view() : entry->second;
}

void Ledger::Set(const Level& level, std::string entry) { entries_[level.resourceName] = std::move(entry); }

void Ledger::Save(std::span<const Level> levels) const {
  std::string text = fmt::format("# {}\n", heading_);
  for (const Level& level : levels) {
    if (!Of(level).empty()) text += fmt::format("{} {}\n", level.resourceName, Of(level));
  }
  if (!WriteFile(file_, text)) throw std::runtime_error(fmt::format("can't write {}", file_.string()));
}

}  // namespace zorva::solver
