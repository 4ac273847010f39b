/*
 * Turns the text of a level into a LevelData, or throws at the first fault it meets. The text goes
 * line by line through LevelParser: a line with a colon sets a field, and other lines are rows
 * that pile up until a blank line, a field or the end of the text closes their block. Checks on
 * the level as a whole wait until the last line has been read. LoadLevel puts the asset lookup
 * around ParseLevel and turns a LevelFileError into a logged message and a null pointer.
 */
#include "tower/level/level_file.h"

#include <cctype>
#include <charconv>
#include <set>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/text_util.h"

namespace zorva {
namespace {

using Words = std::vector<std::string_view>;

// Two neighbouring spaces yield an empty word between them. Dropping those allows extra spaces
// between values, and lets ReadColor look at a word's first character without testing for an empty
// word.
Words SplitWords(std::string_view text) {
  Words words = Split(text, ' ');
  std::erase(words, "");
  return words;
}

bool IsCell(char c) { return c == BlockLayout::kHole || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

/// The palette that, taken in turn, gives every A and a the level's first colour, every B and b the second...
std::vector<Color32> ColorsByLetter(const LevelData& level) {
  std::vector<Color32> colors;
  for (const BlockLayout& block : level.blocks) {
    for (const PieceShape& piece : block.pieces) {
      // Case is ignored, and letters past the end of the palette wrap round: with three colours, D
      // or d is 3 % 3 = 0 and gets the first. The palette must not be empty, and the letter must
      // be one that IsCell admits, or the subtraction could go below zero.
      colors.push_back(level.colors[size_t(std::toupper(piece.letter) - 'A') % level.colors.size()]);
    }
  }
  return colors;
}

// Parses one text and is then used up, since Parse moves the level out. It keeps views of the text
// and the file name, not copies, so both must outlive it.
class LevelParser {
 public:
  explicit LevelParser(std::string_view fileName) : fileName_(fileName) {}

  LevelData Parse(std::string_view text) && {
    for (const std::string_view line : Split(text, '\n')) {
      ++line_;
      ReadLine(Trim(line));
    }
    // The last block may end with the text itself, with no blank line to close it.
    EndBlock();
    if (level_.blocks.empty()) throw LevelFileError(fmt::format("{}: the level has no blocks", fileName_));
    if (level_.colors.empty()) throw LevelFileError(fmt::format("{}: the level has no palette", fileName_));
    // Has to come after the last block, as it adds one colour for each piece, and after the
    // palette check, as it takes a remainder by the palette's size.
    if (colorsByLetter_) level_.colors = ColorsByLetter(level_);
    return std::move(level_);
  }

 private:
  void ReadLine(std::string_view line) {
    if (line.starts_with('#')) return;
    const size_t colon = line.find(':');
    if (!line.empty() && colon == std::string_view::npos) return ReadRow(line);
    // Closes the block before the field is recorded, so that rows above "separators:" still go to
    // the tower's blocks. Comment lines have returned by now and so do not split a block.
    EndBlock();
    if (!line.empty()) ReadField(Trim(line.substr(0, colon)), SplitWords(line.substr(colon + 1)));
  }

  void ReadField(std::string_view name, const Words& values) {
    // The set catches repeats and also tells EndBlock whether "separators" has been seen.
    if (!fields_.insert(name).second) Fail("\"{}\" is given twice", name);
    if (name == "palette") {
      level_.colors = ReadColors(values);
    } else if (name == "colouring") {
      for (const std::string_view mode : values) ReadColouring(mode);
    } else if (name == "bands") {
      // A value that is no number becomes 0, and so fails the same test as one below 1.
      level_.colorDistance = ParseInt(One(values)).value_or(0);
      if (level_.colorDistance < 1) Fail("\"bands\" takes a whole number above 0");
    } else if (name == "recolour") {
      if (values.size() != 2) Fail("\"recolour\" takes a fill colour and an outline colour");
      level_.shouldRecolor = true;
      level_.fillColor = ReadColor(values[0]);
      level_.outlineColor = ReadColor(values[1]);
    } else if (name == "sky") {
      level_.backgroundImage = fmt::format("art/skies/{}.svg", One(values));
    } else if (name == "sky-tint") {
      level_.backgroundTint = ReadColor(One(values));
    } else if (name == "sky-tints") {
      level_.newBgrColors = ReadColors(values);
    } else if (name == "glow") {
      level_.backgroundGlowTint = ReadColor(One(values));
    } else if (name == "lights") {
      level_.backgroundLightColorTint = ReadColor(One(values));
    } else if (name == "separators") {
      if (!values.empty()) Fail("the separator blocks belong on the lines below \"separators:\"");
    } else {
      Fail("there is no field \"{}\"", name);
    }
  }

  void ReadColouring(std::string_view mode) {
    if (mode == "random") {
      level_.shouldRandomizeColors = true;
    } else if (mode == "random-start") {
      level_.shouldRandomizeStartColor = true;
    } else if (mode == "per-block") {
      level_.shouldUsePerBlockColor = true;
    } else if (mode == "by-letter") {
      colorsByLetter_ = true;
    } else if (mode != "per-piece") {
      Fail("\"{}\" is no colouring; there are per-piece, per-block, by-letter, random and random-start",
           mode);
    }
  }

  std::string_view One(const Words& values) const {
    if (values.size() != 1) Fail("expected one value, found {}", values.size());
    return values.front();
  }

  Color32 ReadColor(std::string_view word) const {
    const bool hasAlpha = word.size() == 9;
    const char* const end = word.data() + word.size();
    uint32_t bits = 0;
    if (word.front() != '#' || (word.size() != 7 && !hasAlpha) ||
        std::from_chars(word.data() + 1, end, bits, 16).ptr != end) {
      Fail("\"{}\" is no colour; write #rrggbb or #rrggbbaa", word);
    }
    // #ff8000 is read as 0xff8000 and becomes 0xff8000ff, so a missing alpha means opaque. The
    // shifts below then take 255, 128, 0 and 255 from the top byte down.
    if (!hasAlpha) bits = bits << 8 | 0xff;
    return {uint8_t(bits >> 24), uint8_t(bits >> 16), uint8_t(bits >> 8), uint8_t(bits)};
  }

  std::vector<Color32> ReadColors(const Words& values) const {
    if (values.empty()) Fail("expected at least one colour");
    std::vector<Color32> colors;
    for (const std::string_view word : values) colors.push_back(ReadColor(word));
    return colors;
  }

  void ReadRow(std::string_view row) {
    if (const auto odd = std::ranges::find_if_not(row, IsCell); odd != row.end()) {
      Fail("column {} holds neither a letter nor a '.'", odd - row.begin() + 1);
    }
    if (row.size() > kMaxBlockColumns) {
      Fail("the row is {} cells wide; the most is {}", row.size(), kMaxBlockColumns);
    }
    if (rows_.empty()) {
      // Some faults show only once the block is closed, when line_ has moved on, so they are
      // reported at its first row.
      blockLine_ = line_;
    } else if (row.size() != rows_.front().size()) {
      Fail("the row is {} cells wide, but its block is {}", row.size(), rows_.front().size());
    }
    rows_.emplace_back(row);
  }

  void EndBlock() {
    if (rows_.empty()) return;
    BlockLayout block = BlockLayout::FromRows(rows_);
    rows_.clear();
    if (block.pieces.empty()) FailAt(blockLine_, "the block has no pieces");
    for (const PieceShape& piece : block.pieces) {
      if (piece.size.y <= kMaxPieceRows) continue;
      FailAt(blockLine_, fmt::format("piece {} is {} rows tall; the most is {}", piece.letter, piece.size.y,
                                     kMaxPieceRows));
    }
    (fields_.contains("separators") ? level_.separatorBlocks : level_.blocks).push_back(std::move(block));
  }

  template <class... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> fault, Args&&... args) const {
    FailAt(line_, fmt::format(fault, std::forward<Args>(args)...));
  }

  [[noreturn]] void FailAt(int line, std::string_view fault) const {
    throw LevelFileError(fmt::format("{}:{}: {}", fileName_, line, fault));
  }

  std::string_view fileName_;
  LevelData level_;
  std::set<std::string_view> fields_;
  std::vector<std::string> rows_;
  bool colorsByLetter_ = false;
  int line_ = 0;
  int blockLine_ = 0;
};

LevelData ReadLevel(const std::string& file) {
  const auto text = Resources::LoadText(file);
  if (!text) throw LevelFileError(fmt::format("{}: there is no such file", file));
  LevelData level = ParseLevel(*text, file);
  // Checked here and not in ParseLevel, which therefore needs no assets.
  if (!level.backgroundImage.empty() && !Resources::Find(level.backgroundImage)) {
    throw LevelFileError(fmt::format("{}: its sky {} does not exist", file, level.backgroundImage));
  }
  return level;
}

}  // namespace

LevelData ParseLevel(std::string_view text, std::string_view fileName) {
  return LevelParser(fileName).Parse(text);
}

std::shared_ptr<const LevelData> LoadLevel(std::string_view resourceName) {
  try {
    LevelData level = ReadLevel(fmt::format("levels/{}.level", resourceName));
    level.name = resourceName;
    return std::make_shared<const LevelData>(std::move(level));
  } catch (const LevelFileError& error) {
    LogError("{}", error.what());
    return nullptr;
  }
}

}  // namespace zorva
