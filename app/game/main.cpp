/*
 * Parses the command line, runs the game and turns exceptions into exit codes: 2 for
 * std::invalid_argument, 1 for other standard exceptions.
 */
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "game_options.h"
#include "game_run.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  Zelvar::GameOptions options;
  try {
    options = Zelvar::ParseGameOptions(arguments);
  } catch (const std::invalid_argument& error) {
    std::cerr << "zelvar: " << error.what() << "\n" << Zelvar::GameOptionsUsage();
    return 2;
  }
  if (options.help) {
    std::cout << Zelvar::GameOptionsUsage();
    return 0;
  }
  try {
    return Zelvar::RunGame(options, arguments);
  } catch (const std::invalid_argument& error) {
    // Values judged only once the run begins, such as a level beyond the catalogue, end here,
    // without the usage text.
    std::cerr << "zelvar: " << error.what() << "\n";
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "zelvar: " << error.what() << "\n";
    return 1;
  }
}
