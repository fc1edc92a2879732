#pragma once
#include <vector>

namespace Chess::Game {

// A rating on the Glicko scale with its deviation (how sure it is) and volatility (how much it
// is expected to move).
struct Glicko2Rating {
  double rating = 1500;
  double deviation = 350;
  double volatility = 0.06;
};

// One game of a rating period: the opponent's rating and deviation, and the score (1 a win, 0 a
// loss, 0.5 a draw).
struct Glicko2Game {
  double opponentRating = 1500;
  double opponentDeviation = 350;
  double score = 0;
};

// Glickman's Glicko-2 update for one rating period; `tau` bounds how fast the volatility moves.
// Without games only the deviation grows.
Glicko2Rating Glicko2Update(const Glicko2Rating& player, const std::vector<Glicko2Game>& games, double tau = 0.5);

}  // namespace Chess::Game
