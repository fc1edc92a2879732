#pragma once
#include <string>
#include <vector>

#include "match_engine.h"

namespace Tools {

// A start position for a pair of games: a FEN and moves played from it, in long algebraic form.
struct Opening {
  std::string fen;
  std::vector<std::string> moves;
};

// Both sides start with `baseMillis` and gain `incrementMillis` after each move. An answer later
// than the time left plus `marginMillis` loses on time.
struct TimeControl {
  int baseMillis = 10000;
  int incrementMillis = 100;
  int marginMillis = 0;
};

// Something an engine did wrong; it lost the game for it.
struct EngineFault {
  std::string engine;
  std::string kind;  // "illegal move", "time loss", "protocol error"
  std::string detail;
};

struct GameRecord {
  enum class Outcome { WhiteWins, BlackWins, Draw } outcome = Outcome::Draw;
  std::string reason;  // "checkmate", "stalemate", "time loss", ...
  std::vector<std::string> moves;
  std::vector<EngineFault> faults;
};

// Plays one game from the opening under the clock and judges it with our rules: mate, stalemate,
// the fifty-move rule, threefold repetition, bare kings or a single minor piece.
GameRecord PlayGame(MatchEngine& white, MatchEngine& black, const Opening& opening, const TimeControl& clock);

}  // namespace Tools
