/*
 * Reads script lines from standard input, skips blank ones and prints one answer for each of the
 * others, until the input ends or the game quits.
 */
#include <cstdlib>
#include <iostream>

#include "app/options.h"
#include "platform/device.h"
#include "platform/text_util.h"
#include "playtest/commands.h"

int main(int argc, char** argv) {
  using namespace zorva;
  try {
    const auto parsed = ParseOptions(Program::Playtest, argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;

    Playtest playtest(std::get<GameOptions>(parsed));
    for (std::string line; !Device::IsQuitting() && std::getline(std::cin, line);) {
      // The flush in endl lets a script that waits at the other end of a pipe get its answer at
      // once.
      if (!Trim(line).empty()) std::cout << RunCommand(playtest, line) << std::endl;
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}
