#pragma once
#include <string_view>
#include <vector>

#include "chess/move.h"
#include "engine/book/book.h"

namespace Tools {

// The games of a PGN collection, read with our own PGN loader once tag pairs, comments and
// results are stripped; a game stops at its first move that does not read.
std::vector<std::vector<Chess::Move>> ReadPgnGames(std::string_view pgn);

// The opening book of the games: every move played from a position of at most maxBookPly plies,
// keyed by the board's incrementally kept Zobrist key, as the players look it up; moves played
// fewer than minTimesPlayed times are left out.
Chess::Book BuildBook(const std::vector<std::vector<Chess::Move>>& games, int maxBookPly, int minTimesPlayed);

}  // namespace Tools
