/*
 * Turns win, draw and loss counts into an Elo difference with a confidence interval. The interval
 * is computed on the mean score and its ends are then put through the Elo curve, so the bounds
 * need not lie evenly around the estimate.
 */
#include "elo.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tools {

namespace {

// A score of 0.5 gives 0 and 0.75 about +191; the two ends return infinities before the division
// or logarithm can meet a zero.
double EloOfScore(double score) {
  if (score <= 0) return -std::numeric_limits<double>::infinity();
  if (score >= 1) return std::numeric_limits<double>::infinity();
  return -400.0 * std::log10(1.0 / score - 1.0);
}

}  // namespace

EloEstimate EstimateElo(int wins, int draws, int losses) {
  EloEstimate estimate;
  const int games = wins + draws + losses;
  if (games == 0) return estimate;
  const double n = games;
  const double score = (wins + 0.5 * draws) / n;
  const double variance =
      (wins * std::pow(1 - score, 2) + draws * std::pow(0.5 - score, 2) + losses * std::pow(score, 2)) / n;
  const double margin = 1.959964 * std::sqrt(variance / n);
  estimate.score = score;
  estimate.elo = EloOfScore(score);
  estimate.lower = EloOfScore(std::max(0.0, score - margin));
  estimate.upper = EloOfScore(std::min(1.0, score + margin));
  return estimate;
}

}  // namespace Tools
