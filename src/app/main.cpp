#include <cstdlib>

#include "app/game.h"
#include "app/options.h"
#include "platform/log.h"

int main(int argc, char** argv) {
  using namespace zorva;
  try {
    const auto parsed = ParseOptions(Program::Game, argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const Game game(std::get<GameOptions>(parsed));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}
