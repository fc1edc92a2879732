/*
 * Gathers the figures for the statistics view from progress, attempts, rating and clock. Nothing
 * is cached: each call reads the sources afresh and shapes the result into view types, with times
 * cut down to calendar days by DayOf.
 */
#include "puzzle/stats/player_stats.h"


namespace Chess::Game {
namespace {

std::chrono::local_days DayOf(Platform::DateTime time) { return std::chrono::floor<std::chrono::days>(time); }

}  // namespace

PlayerStats::PlayerStats(Sources sources, CatalogueIdentifiers levels, LevelTags tags)
    : sources_(sources), levels_(std::move(levels)), tags_(std::move(tags)) {}

// Either stars or a recorded win makes a level solved. The returned test captures this object, so
// it must not outlive it.
SolvedTest PlayerStats::Solved() const {
  return [this](int group, int level) {
    if (sources_.progress.StarsOf(group, level) > 0) return true;
    const LevelAttempts* attempts = sources_.attempts.Of(group, level);
    return attempts && attempts->wins > 0;
  };
}

std::vector<GroupTally> PlayerStats::GroupTallies() const { return TallyGroups(levels_, Solved(), sources_.attempts); }

std::vector<ThemeTally> PlayerStats::ThemeTallies() const {
  std::vector<ThemeTally> themes = TallyThemes(levels_, tags_.ByIdentifier(), Solved(), sources_.attempts);
  for (ThemeTally& theme : themes) theme.name = tags_.Words(theme.tag);
  return themes;
}

std::vector<RatingPoint> PlayerStats::RatingHistory() const {
  std::vector<RatingPoint> points;
  for (const RatedAttempt& attempt : sources_.rating.History()) {
    RatingPoint& point = points.emplace_back(RatingPoint{std::nullopt, attempt.rating, attempt.deviation});
    // The minimum time stands for an unknown date, so such a point keeps its rating but has no
    // day.
    if (attempt.played != Platform::kMinDateTime) point.played = DayOf(attempt.played);
  }
  return points;
}

RatingPoint PlayerStats::CurrentRating() const {
  const Glicko2Rating now = sources_.rating.Current();
  // No day is given, as this is the present rating and not a point from the history.
  return {std::nullopt, now.rating, now.deviation};
}

std::vector<std::chrono::local_days> PlayerStats::DaysPlayed() const {
  std::vector<std::chrono::local_days> days;
  // The record's days are sorted and unique starts of days, so the converted list stays in order
  // without repeats.
  for (const Platform::DateTime day : sources_.attempts.DaysPlayed()) days.push_back(DayOf(day));
  return days;
}

std::chrono::local_days PlayerStats::Today() const { return DayOf(sources_.clock.Now()); }

}  // namespace Chess::Game
