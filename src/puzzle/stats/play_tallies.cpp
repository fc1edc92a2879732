/*
 * Adds up play results per mate group and per motif tag. IdentifiersOf reduces the catalogue to
 * identifiers whose positions are the group and level numbers. Both tallies walk that table, ask
 * the solved test and the attempt record about each level, and let Count add the answers.
 */
#include "puzzle/stats/play_tallies.h"

#include <charconv>

#include "puzzle/catalogue/motif_tags.h"

namespace Chess::Game {
namespace {

// A level can be solved with no recorded attempts: it then adds one to levels, solved and
// attempted, but nothing to attempts or wins.
void Count(PlayTally& tally, bool solved, const LevelAttempts* attempts) {
  tally.levels += 1;
  if (solved) tally.solved += 1;
  if (solved || (attempts && attempts->attempts > 0)) tally.attempted += 1;
  if (!attempts) return;
  tally.attempts += attempts->attempts;
  tally.wins += attempts->wins;
}

}  // namespace

CatalogueIdentifiers IdentifiersOf(const LevelData& levels) {
  CatalogueIdentifiers identifiers;
  for (const Mate& group : levels.mates) {
    std::vector<std::int64_t>& ids = identifiers.emplace_back();
    for (const std::string& record : group.levels) {
      std::int64_t id = 0;
      // Reads the leading digits and stops at the first other character. A record without a
      // leading number keeps 0 and is still pushed, so later levels keep their positions.
      std::from_chars(record.data(), record.data() + record.size(), id);
      ids.push_back(id);
    }
  }
  return identifiers;
}

std::vector<GroupTally> TallyGroups(const CatalogueIdentifiers& levels, const SolvedTest& solved,
                                    const AttemptRecord& record) {
  std::vector<GroupTally> groups;
  for (int group = 0; group < static_cast<int>(levels.size()); ++group) {
    GroupTally& tally = groups.emplace_back(GroupTally{group, {}});
    for (int level = 0; level < static_cast<int>(levels[group].size()); ++level)
      Count(tally.tally, solved(group, level), record.Of(group, level));
  }
  return groups;
}

std::vector<ThemeTally> TallyThemes(const CatalogueIdentifiers& levels, const TagsByIdentifier& tags,
                                    const SolvedTest& solved, const AttemptRecord& record) {
  std::unordered_map<std::string, PlayTally> byTag;
  for (int group = 0; group < static_cast<int>(levels.size()); ++group)
    for (int level = 0; level < static_cast<int>(levels[group].size()); ++level) {
      const auto found = tags.find(levels[group][level]);
      if (found == tags.end()) continue;
      const bool won = solved(group, level);
      const LevelAttempts* attempts = record.Of(group, level);
      // A level counts under each of its tags, so the themes' level counts can add up to more than
      // the catalogue holds.
      for (const std::string& tag : found->second) Count(byTag[tag], won, attempts);
    }
  std::vector<ThemeTally> themes;
  // The map has no useful order, so the tag list sets it; a tag missing from that list is not
  // reported.
  for (const std::string& tag : AllMotifTags())
    if (const auto found = byTag.find(tag); found != byTag.end()) themes.push_back({tag, "", found->second});
  return themes;
}

}  // namespace Chess::Game
