#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "puzzle/catalogue/level_data.h"
#include "puzzle/stats/attempt_record.h"
#include "view/play_stats.h"

namespace Chess::Game {

// Each group's level identifiers, in the catalogue's order (the first field of each record).
using CatalogueIdentifiers = std::vector<std::vector<std::int64_t>>;
CatalogueIdentifiers IdentifiersOf(const LevelData& levels);

// The motif tags of each puzzle by identifier (LevelTags::ByIdentifier of src/puzzle/catalogue/).
using TagsByIdentifier = std::unordered_map<std::int64_t, std::vector<std::string>>;

// Whether a level of a group was ever solved.
using SolvedTest = std::function<bool(int group, int level)>;

// A level counts as attempted when it was solved or the record holds an attempt at it.
std::vector<GroupTally> TallyGroups(const CatalogueIdentifiers& levels, const SolvedTest& solved,
                                    const AttemptRecord& record);
// The levels of each tag, in the order of AllMotifTags(); a tag that marks no level is left out. The
// names are left to the caller.
std::vector<ThemeTally> TallyThemes(const CatalogueIdentifiers& levels, const TagsByIdentifier& tags,
                                    const SolvedTest& solved, const AttemptRecord& record);

}  // namespace Chess::Game
