/*
 * Runs board searches on worker threads and delivers their results from OnFrame. A started board
 * sits in activeThreads until a poll finds it finished or asking for a restart, or until it is
 * aborted. Aborted records move to cancelled_ and stay there until the worker stores a final
 * state, because destroying a record joins its thread and would otherwise hold up the frame.
 */
#include "legacy/wordgame/word_board_creator.h"

#include "legacy/wordgame/board_search.h"

namespace zorva {
namespace {

using State = WordBoard::BoardState;

State StateOf(const WordBoard& board) { return board.boardState.load(std::memory_order_acquire); }
bool IsFinal(State state) { return state == State::DoneSuccess || state == State::DoneFailed; }

}  // namespace

bool WordBoardCreator::StartCreatingBoard(std::string id, Words words, OnBoardFinished callback,
                                          int randomNumberSeed, int64_t restartTime) {
  // Only activeThreads counts here, so an aborted id is free again at once, even while its old
  // worker winds down.
  if (IsCreatingBoard(id)) {
    LogError("Could not start board creation because the id \"{}\" already exist.", id);
    return false;
  }
  auto board = std::make_shared<WordBoard>();
  board->id = id;
  board->words = std::move(words);
  board->randSeed = randomNumberSeed;
  board->rand = RandomGenerator(uint64_t(randomNumberSeed));
  board->restartTime = restartTime;

  // The board must be filled in before this line, as the worker starts at once. Its own share of
  // the board keeps the reference valid throughout the search.
  std::jthread worker(
      [board](std::stop_token cancellation) { ProcessBoard(*board, std::move(cancellation)); });
  activeThreads.push_back({std::move(id), std::move(board), std::move(callback), std::move(worker)});
  return true;
}

bool WordBoardCreator::StartCreatingBoard(std::string id, Words words, OnBoardFinished callback,
                                          int64_t restartTimer) {
  const int seed = Random::Range(0, std::numeric_limits<int>::max());
  return StartCreatingBoard(std::move(id), std::move(words), std::move(callback), seed, restartTimer);
}

bool WordBoardCreator::StartCreatingBoard(std::string id, Words words, int randomNumberSeed,
                                          OnBoardFinished callback) {
  return StartCreatingBoard(std::move(id), std::move(words), std::move(callback), randomNumberSeed,
                            WordBoard::kNoTimeLimit);
}

void WordBoardCreator::AbortBoardCreation(std::string_view id) {
  const auto record = std::ranges::find(activeThreads, id, &ActiveThread::id);
  if (record == activeThreads.end()) {
    return LogWarning("Could not abort board creation because the id \"{}\" does not exist.", id);
  }
  record->thread.request_stop();
  cancelled_.push_back(std::move(*record));
  // The record was moved from, so erasing it has no thread left to join.
  activeThreads.erase(record);
}

bool WordBoardCreator::IsCreatingBoard(std::string_view id) const {
  return std::ranges::find(activeThreads, id, &ActiveThread::id) != activeThreads.end();
}

std::vector<std::string> WordBoardCreator::CurrentlyCreatingBoards() const {
  std::vector<std::string> ids;
  for (const ActiveThread& record : activeThreads) ids.push_back(record.id);
  return ids;
}

void WordBoardCreator::OnFrame() {
  std::erase_if(cancelled_, [](const ActiveThread& record) { return IsFinal(StateOf(*record.board)); });

  // A callback may change the list, so the poll goes by the boards that were in it when it began.
  std::vector<std::shared_ptr<WordBoard>> boards;
  for (const ActiveThread& record : activeThreads) boards.push_back(record.board);
  for (auto board = boards.rbegin(); board != boards.rend(); ++board) Poll(*board);
}

void WordBoardCreator::Poll(const std::shared_ptr<WordBoard>& board) {
  // Looked up by board and not by id, since an earlier callback in this frame may have aborted
  // this board and started another under the same id.
  const auto record = std::ranges::find(activeThreads, board, &ActiveThread::board);
  const State state = StateOf(*board);
  if (record == activeThreads.end() || state == State::Processing) return;

  // Taken out first, because both branches remove the record.
  OnBoardFinished callback = std::move(record->callback);
  if (state == State::Restart) {
    // The abort frees the id, which the new start would otherwise refuse. This overload draws a
    // fresh seed; the old one would repeat the search that ran out of time.
    AbortBoardCreation(board->id);
    StartCreatingBoard(board->id, board->words, std::move(callback), board->restartTime);
  } else {
    // Removed before the callback runs, so that the callback may start a board of the same id.
    activeThreads.erase(record);
    if (callback) callback(board);
  }
}

void WordBoardCreator::OnDestroyed() {
  while (!activeThreads.empty()) AbortBoardCreation(activeThreads.back().board->id);
  // Joins the workers. All have been asked to stop by now, so they wind down side by side.
  cancelled_.clear();
}

}  // namespace zorva
