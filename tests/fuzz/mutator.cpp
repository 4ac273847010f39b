/*
 * Makes a mutant by copying a parent and changing it one to four times, with all choices drawn
 * from one generator, so that the same seed and the same calls give the same mutants. Each change
 * picks a place, described by a Stretch, and replaces what is there. A start never lies beyond the
 * end of the text, where std::string would throw, but a length may reach past it, as std::string
 * cuts it short.
 */
#include "fuzz/mutator.h"

#include <algorithm>

namespace zorva::fuzz {
namespace {

using namespace std::string_view_literals;

// Applies once all changes are made, so a text may be longer in between.
constexpr size_t kLongestInput = 32 * 1024;
constexpr size_t kLongestStretch = 48;
constexpr size_t kMostRepeats = 600;
constexpr size_t kMostChanges = 4;
constexpr std::string_view kDigits = "0123456789";

constexpr std::string_view kNumbers[] = {
    "0",          "-1",   "1",   "255",   "65536", "99999999", "2147483647", "-2147483648",
    "4294967296", "1e39", "0.5", "1e-45", "nan",   "+7",       "",           "18446744073709551616"};
// The first entry needs its suffix, as a plain literal would end at the zero byte and give an
// empty view.
constexpr std::string_view kAwkward[] = {"\0"sv, "\xff", "\xc3", "\xed\xa0\x80", "\xf0\x9f\x98\x80",
                                         "汉",   "\r",   "\n",   "\t",           " ",
                                         "{}",   "%s%n", "\"",   "\\",           "../"};

// The count has to stay last. Line has no case of its own but is what the default does, so a new
// kind without a case would act like it.
enum class Change { Byte, Erase, Cut, Insert, Word, Number, Splice, Repeat, Line, kCount };

}  // namespace

std::string Mutator::Mutant(std::span<const std::string> parents) {
  // The parents must not be empty, since one is picked by index.
  std::string text = parents[random_.Index(parents.size())];
  // Few changes are likelier than many.
  const size_t changes = 1 + random_.Index(1 + random_.Index(kMostChanges));
  // The inner draw gives 0 to 3 and caps the outer one, so four changes are possible only after a
  // 3. The second text is drawn anew for each change and may be the parent itself.
  for (size_t i = 0; i < changes; ++i) Mutate(text, parents[random_.Index(parents.size())]);
  text.resize(std::min(text.size(), kLongestInput));
  return text;
}

void Mutator::Mutate(std::string& text, const std::string& other) {
  const auto replace = [&](Stretch stretch, std::string_view with) {
    text.replace(stretch.start, stretch.length, with);
  };
  const auto part = [](const std::string& whole, Stretch stretch) {
    return whole.substr(stretch.start, stretch.length);
  };
  // Drawn even for changes that don't use it. Skipping it for those would shift all later draws
  // and give another run for the same seed.
  const Stretch stretch = AnyStretch(text);

  switch (Change(random_.Index(size_t(Change::kCount)))) {
    case Change::Byte:
      // At the very end of the text this appends a byte.
      return replace({stretch.start, 1}, std::string(1, char(random_.Range(0, 256))));
    case Change::Erase:
      return replace(stretch, "");
    case Change::Cut:
      return text.resize(stretch.start);
    case Change::Insert:
      return replace({stretch.start, 0}, AnyWord());
    case Change::Word: {
      // Drawn in a statement of its own, because the order in which arguments are evaluated is
      // unspecified and would decide which draw comes first.
      const std::string word = AnyWord();
      return replace(RunBetween(text, " \r\n:;,=&#<>\"{}[]"), word);
    }
    case Change::Number: {
      const std::string_view number = kNumbers[random_.Index(std::size(kNumbers))];
      return replace(AnyNumber(text), number);
    }
    case Change::Splice:
      return replace(stretch, part(other, AnyStretch(other)));
    case Change::Repeat: {
      const std::string unit = random_.Index(2) == 0 ? part(text, stretch) : AnyWord();
      std::string repeated;
      for (size_t left = random_.Index(1 + random_.Index(kMostRepeats)); left > 0; --left) repeated += unit;
      return replace({stretch.start, 0}, repeated);
    }
    default: {
      const std::string line = part(other, RunBetween(other, "\n"));
      return replace(RunBetween(text, "\n"), line);
    }
  }
}

Mutator::Stretch Mutator::AnyStretch(const std::string& text) {
  const size_t start = random_.Index(text.size() + 1);
  return {start, 1 + random_.Index(1 + random_.Index(kLongestStretch))};
}

Mutator::Stretch Mutator::AnyNumber(const std::string& text) {
  // The place may fall inside a number, and then only its tail is replaced: place 2 in "1234"
  // gives "34". With no digit left, the empty stretch turns the change into an insertion.
  const size_t place = random_.Index(text.size() + 1);
  const size_t start = text.find_first_of(kDigits, place);
  if (start == text.npos) return {place, 0};
  return {start, text.find_first_not_of(kDigits, start) - start};
}

Mutator::Stretch Mutator::RunBetween(const std::string& text, std::string_view separators) {
  // The search runs backwards from the place and includes it. In "ab:cd" both place 2 and place 4
  // give "cd", and two separators in a row enclose an empty run.
  const size_t before = text.find_last_of(separators, random_.Index(text.size() + 1));
  const size_t start = before == text.npos ? 0 : before + 1;
  return {start, text.find_first_of(separators, start) - start};
}

std::string Mutator::AnyWord() {
  if (!words_.empty() && random_.Index(4) > 0) return words_[random_.Index(words_.size())];
  return std::string(kAwkward[random_.Index(std::size(kAwkward))]);
}

}  // namespace zorva::fuzz
