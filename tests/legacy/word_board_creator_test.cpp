/*
 * Tests the search that lays words on a square board, first directly on the calling thread and
 * then through the component that runs it on workers. Generate gives the direct result for a seed,
 * which also serves as the reference for a threaded one. The threaded tests start boards by id,
 * let frames run until the component no longer lists them, and then look at what the callbacks
 * collected. Words that finish quickly and a word that never finishes let them choose whether a
 * worker is done or still searching.
 */
#include "legacy/wordgame/word_board_creator.h"

#include "legacy/wordgame/board_search.h"
#include "support/scene_test.h"

namespace zorva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = WordBoard::BoardState;
using Words = WordBoardCreator::Words;
using BoardPtr = std::shared_ptr<WordBoard>;

const Words kQuick{"CAT", "DOG", "OWL"};
/// One path through 400 tiles, which no random search ever finds. The extra tiles add choices of their own.
const Words kEndless{std::string(430, 'X')};

BoardPtr Generate(const Words& words, int seed) {
  auto board = std::make_shared<WordBoard>();
  board->words = words;
  board->rand = RandomGenerator(uint64_t(seed));
  ProcessBoard(*board);
  return board;
}

/// Words of these lengths in which no letter comes twice, so that a word's tiles are beyond doubt.
Words DistinctWords(const std::vector<int>& lengths) {
  Words words;
  // The longest list below needs 36 letters, more than the Latin alphabet has. These take two
  // bytes each in UTF-8, so counting the bytes of a word would not give its number of tiles.
  char16_t next = u'а';
  for (const int length : lengths) {
    words.emplace_back();
    for (int i = 0; i < length; ++i) words.back() += LetterAsText(next++);
  }
  return words;
}

// The words must share no letter, since a tile is found by its letter alone. The first three
// checks end only this helper when they fail, not the test that called it.
void ExpectSolved(const WordBoard& board, int size) {
  ASSERT_EQ(board.boardState, State::DoneSuccess);
  ASSERT_EQ(board.size, size);
  ASSERT_EQ(int(board.wordTiles.size()), size * size);

  std::map<char16_t, Vec2i> places;
  for (int i = 0; const WordBoard::WordTile& tile : board.wordTiles) {
    // Tiles are stored row by row: with a size of 3, index 5 is column 2 of row 1.
    const Vec2i place{i % size, i / size};
    ++i;
    EXPECT_EQ(tile.used, tile.hasLetter);
    // Spare tiles may lie only in the last column or the last row.
    EXPECT_TRUE(tile.used || std::max(place.x, place.y) == size - 1) << "a hole inside the square";
    EXPECT_TRUE(!tile.hasLetter || places.emplace(tile.letter, place).second) << "a letter lies twice";
  }
  size_t letterCount = 0;
  for (const std::string& word : board.words) {
    const std::u16string letters = TileLetters(word);
    letterCount += letters.size();
    for (size_t k = 1; k < letters.size(); ++k) {
      // The larger of the two distances must be 1, so a diagonal step from (0, 0) to (1, 1) counts
      // as a neighbour, while staying in place or jumping two tiles does not. Words of no letter
      // or one letter have no step to check.
      const Vec2i step = glm::abs(places.at(letters[k]) - places.at(letters[k - 1]));
      EXPECT_EQ(std::max(step.x, step.y), 1) << word;
    }
  }
  EXPECT_EQ(places.size(), letterCount);
  // An empty board has no last tile to ask for. Otherwise the last corner is in use only when the
  // letters fill the square: nine letters use it on a board of 3, five do not.
  if (size > 0) {
    EXPECT_EQ(board.wordTiles.back().used, int(letterCount) == size * size);
  }
}

TEST(BoardSearch, LaysEveryWordOnAPathAndRepeatsItselfForASeed) {
  // The expected size is the side of the smallest square that holds all letters. 7 + 5 + 3 + 2 =
  // 17 letters are too many for 16 tiles and so need a side of 5, while 25 letters still fit it
  // exactly. An empty word takes no tile.
  const std::vector<std::pair<std::vector<int>, int>> sizeByLengths{{{}, 0},
                                                                    {{1}, 1},
                                                                    {{2}, 2},
                                                                    {{3, 0, 2}, 3},
                                                                    {{9}, 3},
                                                                    {{1, 1, 1, 1}, 2},
                                                                    {{4, 4, 4, 4}, 4},
                                                                    {{7, 5, 3, 2}, 5},
                                                                    {{6, 3, 5, 4, 3, 3}, 5},
                                                                    {{7, 6, 5, 4, 3}, 5},
                                                                    {{3, 4, 5, 3, 4, 5, 3, 4, 5}, 6}};
  for (const auto& [lengths, size] : sizeByLengths) {
    const Words words = DistinctWords(lengths);
    for (int seed = 0; seed < 25; ++seed) {
      SCOPED_TRACE(testing::PrintToString(lengths) + " from seed " + std::to_string(seed));
      const BoardPtr board = Generate(words, seed);
      ExpectSolved(*board, size);
      EXPECT_EQ(Generate(words, seed)->wordTiles, board->wordTiles);
    }
  }
  EXPECT_NE(Generate(kQuick, 1)->wordTiles, Generate(kQuick, 2)->wordTiles);
}

class ThreadedBoardCreator : public SceneTest {
 protected:
  WordBoardCreator::OnBoardFinished Collect() {
    return [this](const BoardPtr& board) { delivered.push_back(board); };
  }

  /// Workers take true time, which the driver's frames don't.
  void PollUntil(const std::function<bool()>& done) {
    // Each round sleeps for a real millisecond so that the workers can get on, then runs a frame
    // in which the component can notice them. There is no time limit, so the condition has to come
    // true in the end.
    while (!done()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frames(1);
    }
  }

  std::vector<BoardPtr> delivered;
  Ref<WordBoardCreator> creator = Spawn<WordBoardCreator>();
};

TEST_F(ThreadedBoardCreator, DeliversTheBoardOfItsSeedOnceAndRefusesAnIdInUse) {
  EXPECT_TRUE(creator->StartCreatingBoard("pets", kQuick, 7, Collect()));
  EXPECT_FALSE(creator->StartCreatingBoard("pets", {"EEL"}, Collect()));
  EXPECT_EQ(TimesLogged("Could not start board creation because the id \"pets\" already exist."), 1);

  PollUntil([&] { return !creator->IsCreatingBoard("pets"); });
  // A board delivered twice would show up in these extra frames. The comparison with seed 7 also
  // shows that the refused start left the first one undisturbed.
  Frames(2);
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0]->id, "pets");
  EXPECT_EQ(delivered[0]->boardState, State::DoneSuccess);
  EXPECT_EQ(delivered[0]->wordTiles, Generate(kQuick, 7)->wordTiles);
}

TEST_F(ThreadedBoardCreator, AnAbortedBoardIsNeverDeliveredAndFreesItsId) {
  for (const Words& words : {kEndless, kQuick}) {
    creator->StartCreatingBoard("a", words, Collect());
    creator->AbortBoardCreation("a");
  }
  // Here the id is already free, so this abort logs the error. A count of exactly one means that
  // both aborts in the loop found their board.
  creator->AbortBoardCreation("a");
  EXPECT_EQ(TimesLogged("Could not abort board creation because the id \"a\" does not exist."), 1);

  creator->StartCreatingBoard("a", {"EEL"}, Collect());
  PollUntil([&] { return !creator->IsCreatingBoard("a"); });
  ASSERT_EQ(delivered.size(), 1u);
  // A late result from the aborted quick search would appear here as a second board or with other
  // words.
  EXPECT_THAT(delivered[0]->words, ElementsAre("EEL"));
}

TEST_F(ThreadedBoardCreator, ASearchOverItsBudgetBeginsAgainAtTheEndOfTheList) {
  creator->StartCreatingBoard("hasty", kEndless, Collect(), 1, 0);
  for (int restart = 0; restart < 5; ++restart) {
    creator->StartCreatingBoard("patient", kEndless, Collect());
    // No frame has run since the start, so the order is still that of starting. Only a new
    // beginning of "hasty" can then put it behind "patient", and removing "patient" restores the
    // list for the next round.
    EXPECT_THAT(creator->CurrentlyCreatingBoards(), ElementsAre("hasty", "patient"));
    PollUntil([&] { return creator->CurrentlyCreatingBoards().back() == "hasty"; });
    creator->AbortBoardCreation("patient");
  }
  EXPECT_THAT(delivered, IsEmpty());
}

TEST_F(ThreadedBoardCreator, ACallbackMayAbortAndStartBoardsDuringThePoll) {
  int firstRound = 0;
  const auto replaceTheOthers = [&](const BoardPtr&) {
    ++firstRound;
    for (const std::string& id : creator->CurrentlyCreatingBoards()) creator->AbortBoardCreation(id);
    for (const char* id : {"a", "b", "c", "d", "e", "f"}) creator->StartCreatingBoard(id, kQuick, Collect());
  };
  for (const char* id : {"a", "b", "c"}) creator->StartCreatingBoard(id, kQuick, replaceTheOthers);
  // The hardest case, though not a condition: all three are done at the first poll.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));

  PollUntil([&] { return creator->CurrentlyCreatingBoards().empty(); });
  // One call means that the two boards aborted by the callback were not delivered, even if they
  // were already finished. Six deliveries mean that "a", "b" and "c" could be used again from
  // within it.
  EXPECT_EQ(firstRound, 1);
  EXPECT_EQ(delivered.size(), 6u);
}

TEST_F(ThreadedBoardCreator, NoWorkerOutlivesTheComponentOrTheApp) {
  const auto threadCount = [] {
    // Linux lists one entry here for each thread of the process.
    return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/task"));
  };
  // A sanitizer may start a thread of its own along with the first.
  std::jthread([] {}).join();
  const auto before = threadCount();

  const std::function<void()> endings[]{[&] { DestroyNow(creator); }, [&] { Restart(); }};
  for (const auto& end : endings) {
    // Each ending does away with the component, so each round needs a new one.
    creator = Spawn<WordBoardCreator>();
    for (const char* id : {"a", "b", "c"}) creator->StartCreatingBoard(id, kEndless, Collect());
    Frames(2);
    creator->AbortBoardCreation("b");
    // Without live workers at this point, the wait for the old count would pass without proving
    // anything. The aborted board's worker has to end as well.
    EXPECT_GT(threadCount(), before);
    end();
    // The system lists a joined thread for a moment longer; one that went on searching would stay for ever.
    PollUntil([&] { return threadCount() <= before; });
  }
  EXPECT_THAT(delivered, IsEmpty());
}

}  // namespace
}  // namespace zorva
