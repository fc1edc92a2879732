#pragma once
#include <span>
#include <string_view>

#include "game_options.h"

namespace Zelvar {

// Opens the window (or the headless target), builds the game scene and runs the frame loop until
// the user quits or the script ends. Returns the exit code: 0, or 1 when a script step failed.
int RunGame(const GameOptions& options, std::span<const std::string_view> arguments);

}  // namespace Zelvar
