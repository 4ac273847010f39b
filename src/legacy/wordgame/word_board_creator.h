#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "legacy/wordgame/word_board.h"
#include "platform/scene.h"

namespace zorva {

/// Generates word boards, each on a thread of its own, and hands them over on the main thread. No worker
/// outlives this component.
class WordBoardCreator : public Component {
 public:
  using Words = std::vector<std::string>;
  /// Gets failed boards too. It may start and abort boards.
  using OnBoardFinished = std::function<void(const std::shared_ptr<WordBoard>&)>;

  /// False when a board of that id is being made. A search that takes more than `restartTime` milliseconds is
  /// begun again with a random seed.
  bool StartCreatingBoard(std::string id, Words words, OnBoardFinished callback, int randomNumberSeed,
                          int64_t restartTime);
  /// With a random seed.
  bool StartCreatingBoard(std::string id, Words words, OnBoardFinished callback,
                          int64_t restartTimer = WordBoard::kNoTimeLimit);
  /// Without a time limit, so the same seed and words always give the same board.
  bool StartCreatingBoard(std::string id, Words words, int randomNumberSeed, OnBoardFinished callback);

  /// The board is never delivered. This does not wait for its worker.
  void AbortBoardCreation(std::string_view id);

  bool IsCreatingBoard(std::string_view id) const;
  /// Their ids, in the order they were started.
  std::vector<std::string> CurrentlyCreatingBoards() const;

 private:
  struct ActiveThread {
    std::string id;
    std::shared_ptr<WordBoard> board;
    OnBoardFinished callback;
    /// Carries the cancellation flag, and is joined when the record goes.
    std::jthread thread;
  };
  using Records = std::vector<ActiveThread>;

  void OnFrame() override;
  void OnDestroyed() override;

  void Poll(const std::shared_ptr<WordBoard>& board);

  Records activeThreads;
  /// Kept until their workers have noticed.
  Records cancelled_;
};

}  // namespace zorva
