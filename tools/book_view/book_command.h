#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace Tools {

// "show [--book FILE] [FEN | moves...]" and "check [--book FILE]": the book the computer player
// loads (the one the shipped settings name, unless --book gives another) and its book ply.
// Returns the exit status: 1 when check finds a fault, 2 for arguments that do not make sense.
int BookCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);

}  // namespace Tools
