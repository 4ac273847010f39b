#pragma once

#include <future>
#include <memory>
#include <vector>

namespace zorva {

/// Where the mix goes. A sound server can take a second to answer, so a card is opened on another thread.
class Output {
 public:
  enum class Kind { SoundCard, Loopback };

  explicit Output(Kind kind);
  ~Output();
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  /// False while the card is being opened, and for good when there is none.
  bool IsReady();
  /// Of a loopback output: the next frames, in stereo.
  std::vector<float> Render(int frames);

 private:
  struct Handles;

  std::future<std::unique_ptr<Handles>> opening_;
  std::unique_ptr<Handles> open_;
};

}  // namespace zorva
