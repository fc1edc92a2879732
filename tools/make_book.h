#pragma once
#include <filesystem>
#include <string>

#include "self_play.h"

namespace Tools {

struct MakeBookOptions {
  SelfPlayOptions selfPlay;
  std::string referee = "/usr/games/stockfish";
  std::filesystem::path pgn = "/tmp/zelvar-selfplay.pgn";  // the game collection, kept for a look
  std::filesystem::path out;                                // the book text
  int maxBookPly = 10;
  int minTimesPlayed = 3;
};

// Plays the self-play collection, writes it as PGN, reads it back with our PGN loader and writes
// the book text. Prints progress and a summary; returns the exit code.
int MakeBook(const MakeBookOptions& options);

}  // namespace Tools
