#pragma once
#include <string>

#include "chess/board.h"
#include "chess/move.h"

namespace Chess::Game {

// The problemist's notation of a solution's first moves, in SAN, numbered from 1 whoever moves
// first ("1...Qg2+" when Black does): a try is marked "?" and its refutation "!", the key "!".
// Each board is the position the first move is made in; none is changed.

// "1.Qxf7+? Kxf7!", or "1...Qxf2+? 2.Kxf2!".
std::string TryText(const Board& start, Move tried, Move refutation);
// "1.Nf3!", or "1...Nf6!".
std::string KeyText(const Board& start, Move key);
// The threat, made by the side of the key after the defender passed: "2.Qg7#", or "2...Qg2#".
std::string ThreatText(const Board& passed, Move threat);

}  // namespace Chess::Game
