#pragma once
#include <cstdlib>

namespace Chess {

// Scores are centipawns for the side to move; a mate n plies away scores immediateMateScore - n.
// Anything beyond the threshold is a mate score, which leaves room for mates up to 1000 plies away.
inline constexpr int immediateMateScore = 100000;
inline constexpr int mateScoreThreshold = 99000;

constexpr bool IsMateScore(int score) { return score > mateScoreThreshold || score < -mateScoreThreshold; }
constexpr int NumPlyToMateFromScore(int score) { return immediateMateScore - (score < 0 ? -score : score); }

}  // namespace Chess
