/*
 * Copies a board's layout and converts between UTF-8 text and 16-bit tile letters.
 */
#include "legacy/wordgame/word_board.h"

#include "platform/text_util.h"

namespace zorva {

std::shared_ptr<WordBoard> WordBoard::Copy() const {
  auto copy = std::make_shared<WordBoard>();
  copy->id = id;
  copy->size = size;
  copy->wordTiles = wordTiles;
  return copy;
}

std::u16string TileLetters(std::string_view text) {
  std::u16string letters;
  for (const char32_t character : DecodeUtf8(text)) {
    // A character above U+FFFF becomes one U+FFFD, not a surrogate pair, so tiles and characters
    // stay one to one.
    letters += character <= std::numeric_limits<char16_t>::max() ? char16_t(character) : u'\ufffd';
  }
  return letters;
}

std::string LetterAsText(char16_t letter) { return EncodeUtf8(std::u32string(1, letter)); }

}  // namespace zorva
