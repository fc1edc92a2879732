#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Chess::Game {

// What the player has done with one part of the catalogue: its levels, how many were solved (ever)
// and attempted, and the attempts and wins the attempt record holds (the success rate's terms).
struct PlayTally {
  int levels = 0;
  int solved = 0;
  int attempted = 0;
  int attempts = 0;
  int wins = 0;
  bool operator==(const PlayTally&) const = default;
};

// A group of the catalogue (from 0) and its tally.
struct GroupTally {
  int group = 0;
  PlayTally tally;
  bool operator==(const GroupTally&) const = default;
};

// A motif tag of the catalogue ("back-rank"), its name as the player reads it ("Back rank") and the
// tally of the levels it marks.
struct ThemeTally {
  std::string tag;
  std::string name;
  PlayTally tally;
  bool operator==(const ThemeTally&) const = default;
};

// The player's rating after one rated attempt, on the day it was played (none for an attempt saved
// before attempts were dated).
struct RatingPoint {
  std::optional<std::chrono::local_days> played;
  double rating = 0;
  double deviation = 0;
};

// What the stats screen reads of the player's play.
class PlayStats {
 public:
  virtual ~PlayStats() = default;
  // Every group of the catalogue, in order.
  virtual std::vector<GroupTally> GroupTallies() const = 0;
  // Every tag that marks some level, in the tagger's order.
  virtual std::vector<ThemeTally> ThemeTallies() const = 0;
  // Oldest first; empty before the first rated attempt.
  virtual std::vector<RatingPoint> RatingHistory() const = 0;
  // 1500 with its starting deviation before any rated attempt.
  virtual RatingPoint CurrentRating() const = 0;
  // The days an attempt ended on, earliest first.
  virtual std::vector<std::chrono::local_days> DaysPlayed() const = 0;
  virtual std::chrono::local_days Today() const = 0;
};

// The bests of the timed and the streak runs: none until such a run has ended.
class BestRuns {
 public:
  virtual ~BestRuns() = default;
  virtual std::optional<int> BestStreak() const = 0;
  virtual std::optional<int> BestThreeMinutes() const = 0;
};

}  // namespace Chess::Game
