#pragma once

namespace Tools {

// The Elo difference a score implies, with the bounds of its 95% confidence interval, from the
// spread of the single game scores (1, 1/2, 0) around their mean.
struct EloEstimate {
  double score = 0.5;  // points per game of the first engine
  double elo = 0;
  double lower = 0;
  double upper = 0;
};

EloEstimate EstimateElo(int wins, int draws, int losses);

}  // namespace Tools
