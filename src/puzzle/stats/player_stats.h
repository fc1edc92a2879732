#pragma once
#include "platform/time/device_clock.h"
#include "puzzle/rating/player_rating.h"
#include "puzzle/catalogue/level_tags.h"
#include "puzzle/stats/attempt_record.h"
#include "puzzle/stats/play_tallies.h"
#include "view/level_catalogue.h"
#include "view/play_stats.h"
#include "view/training_runs.h"

namespace Chess::Game {

// The stats screen's port over the attempt record, the puzzle progress (a level with stars, or
// one the record saw won, is solved), the motif tags and the player's rating.
class PlayerStats final : public PlayStats {
 public:
  struct Sources {
    const LevelCatalogue& progress;
    const AttemptRecord& attempts;
    const PlayerRating& rating;
    const Platform::DeviceClock& clock;
  };
  PlayerStats(Sources sources, CatalogueIdentifiers levels, LevelTags tags);

  std::vector<GroupTally> GroupTallies() const override;
  std::vector<ThemeTally> ThemeTallies() const override;
  std::vector<RatingPoint> RatingHistory() const override;
  RatingPoint CurrentRating() const override;
  std::vector<std::chrono::local_days> DaysPlayed() const override;
  std::chrono::local_days Today() const override;

 private:
  SolvedTest Solved() const;

  Sources sources_;
  CatalogueIdentifiers levels_;
  LevelTags tags_;
};

// The bests the runs keep, as the stats screen reads them: a best of 0 is no run scored yet.
class KeptBestRuns final : public BestRuns {
 public:
  explicit KeptBestRuns(const TrainingRuns& runs) : runs_(runs) {}
  std::optional<int> BestStreak() const override { return Scored(runs_.BestStreak()); }
  std::optional<int> BestThreeMinutes() const override { return Scored(runs_.BestThreeMinutes()); }

 private:
  static std::optional<int> Scored(int best) { return best > 0 ? std::optional<int>(best) : std::nullopt; }
  const TrainingRuns& runs_;
};

}  // namespace Chess::Game
