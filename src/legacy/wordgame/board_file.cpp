/*
 * Loads word boards from text resources and builds the ids and paths that go with them. Loading
 * normalises the directory, fetches the text and hands it to the parser, which gives either a
 * board or an error; an error is logged and the caller gets null. The full-path methods share the
 * normalising, and give no path when a step is ".." or a null character is present.
 */
#include "legacy/wordgame/board_file.h"

#include "foundation/utilities.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text_util.h"

namespace zorva {
namespace {

enum Field : size_t { kId, kSize, kWords, kTiles, kFieldCount };

constexpr size_t kCharactersPerTile = 3;
constexpr std::string_view kExtension = ".csv";

std::vector<WordBoard::WordTile> ParseTiles(std::string_view field) {
  const std::u16string characters = TileLetters(field);
  std::vector<WordBoard::WordTile> tiles;
  // "11C" gives a used tile with the letter C. An incomplete group at the end is dropped, so
  // "11C1" still gives one tile.
  for (size_t i = 0; i + kCharactersPerTile <= characters.size(); i += kCharactersPerTile) {
    tiles.push_back(
        {.used = characters[i] == u'1', .hasLetter = characters[i + 1] == u'1', .letter = characters[i + 2]});
  }
  return tiles;
}

bool LeadsOutside(std::string_view path) {
  // Whole steps are compared, so "/a..b/" passes while "/a/../b/" is refused.
  const auto steps = Split(path, '/');
  return std::ranges::find(steps, "..") != steps.end() || path.find('\0') != std::string_view::npos;
}

/// The place of `path`, which begins with "/", in the data folder.
std::optional<std::string> InResourcesFolder(const std::string& path) {
  if (LeadsOutside(path)) return std::nullopt;
  return DataFolder::Path().string() + "/Resources" + path;
}

}  // namespace

ParsedWordBoard ParseWordBoard(std::string_view text) {
  while (text.ends_with('\n') || text.ends_with('\r')) text.remove_suffix(1);
  // The line ending has to be gone by now, or it would count as characters of the tiles, the last
  // field.
  const auto fields = Split(text, ',');
  // Further fields are ignored; only too few are an error.
  if (fields.size() < kFieldCount) {
    return {.error = fmt::format("it has {} of {} fields", fields.size(), size_t(kFieldCount))};
  }
  const auto size = ParseInt(fields[kSize]);
  if (!size || *size < 0) return {.error = "its size is not a number of tiles"};

  auto board = std::make_shared<WordBoard>();
  board->id = fields[kId];
  board->size = *size;
  for (const std::string_view word : Split(fields[kWords], '_')) board->words.emplace_back(word);
  board->wordTiles = ParseTiles(fields[kTiles]);
  return {.board = std::move(board)};
}

std::shared_ptr<WordBoard> Utilities::LoadWordBoard(std::string_view directoryInResources,
                                                    std::string_view boardId) {
  // Formatting guarantees a leading slash, which is cut off again for the resource name: "boards"
  // and "Pets_0" give "boards/Pets_0.csv".
  const std::string name =
      fmt::format("{}{}{}", FormatResourceDirectory(directoryInResources).substr(1), boardId, kExtension);
  const auto text = Resources::LoadText(name);
  // Absent text gives null without a log entry here, unlike text that does not parse.
  if (!text) return nullptr;

  ParsedWordBoard parsed = ParseWordBoard(*text);
  if (!parsed.board) LogError("Could not load the board \"{}\": {}.", name, parsed.error);
  return std::move(parsed.board);
}

void Utilities::SaveWordBoard(const WordBoard&, std::string_view) {
  LogError("Boards can only be saved in the authoring editor.");
}

std::string Utilities::FormatBoardId(std::string_view category, int index) {
  std::string id = fmt::format("{0}_{1}", category, index);
  // The category's spaces go too: "My Pets" and 0 give "My_Pets_0".
  std::ranges::replace(id, ' ', '_');
  return id;
}

std::optional<std::string> Utilities::GetBoardFileFullPath(std::string_view directory,
                                                           std::string_view boardId) {
  return InResourcesFolder(fmt::format("{}{}{}", FormatResourceDirectory(directory), boardId, kExtension));
}

std::optional<std::string> Utilities::GetBoardFileDirectoryFullPath(std::string_view directory) {
  return InResourcesFolder(FormatResourceDirectory(directory));
}

std::string Utilities::FormatResourceDirectory(std::string_view directory) {
  std::string formatted(directory);
  // An empty directory becomes "/", since the second test then finds the slash that the first has
  // put in.
  if (!formatted.starts_with('/')) formatted.insert(0, 1, '/');
  if (!formatted.ends_with('/')) formatted += '/';
  return formatted;
}

}  // namespace zorva
