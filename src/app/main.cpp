/*
 * Reads the options, then runs the game in a window; exceptions end in a logged error and a
 * failing exit status.
 */
#include <cstdlib>

#include "app/game.h"
#include "app/options.h"
#include "content/art.h"
#include "platform/log.h"
#include "platform/window.h"

namespace zorva {
namespace {

void Play(GameOptions options) {
  Window window("Zorva", options.sizeWasChosen ? std::optional(options.app.screenSize) : std::nullopt);
  // The window may not have the requested size, so its real one must be stored before Game takes
  // the options.
  options.app.screenSize = window.PixelSize();
  Game game(options);
  window.SetIcon(*Texture::Load(art::kWindowIcon));
  window.Run(game.Platform());
}

}  // namespace
}  // namespace zorva

int main(int argc, char** argv) {
  using namespace zorva;
  try {
    const auto parsed = ParseOptions(Program::Game, argc, argv);
    // An int means that parsing has already settled the outcome, as after a help request, and no
    // window opens.
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    Play(std::get<GameOptions>(parsed));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}
