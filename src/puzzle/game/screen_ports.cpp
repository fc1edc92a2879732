#include <algorithm>

#include "puzzle/game/game_manager.h"

// What the screens read of the puzzle progress through the ports: the group list, the level pages
// and the game screen's stars and bookmark.

namespace Chess::Game {

// The player's own problems are all open.
int GameManager::OpenLevelCount(int group) const {
  if (settings.levelData.mates.at(group).playersOwn) return std::max(1, getTotalLevelsCount(group));
  return mateSaveData.at(group).activeLevels;
}

// Records the catalogue has outgrown read as no stars, until the group list fits them to it.
int GameManager::StarsOf(int group, int level) const {
  const std::vector<SaveData::LevelSaveData>& levels = mateSaveData.at(group).levelsData;
  return level >= 0 && level < static_cast<int>(levels.size()) ? levels[level].stars : 0;
}

const std::vector<std::int32_t>& GameManager::BookmarkedLevels(int group) const {
  return mateSaveData.at(group).bookmarkedList;
}

bool GameManager::IsLevelMastered(int group, int level) const {
  const std::vector<SaveData::LevelSaveData>& levels = mateSaveData.at(group).levelsData;
  return level >= 0 && level < static_cast<int>(levels.size()) && levels[level].mastered;
}

// Also asked before the progress is loaded (the screens are built first), when nothing is solved.
bool GameManager::IsLevelSolved(int group, int level) const {
  if (group < 0 || group >= static_cast<int>(mateSaveData.size())) return false;
  const std::vector<SaveData::LevelSaveData>& levels = mateSaveData[group].levelsData;
  if (level < 0 || level >= static_cast<int>(levels.size())) return false;
  return levels[level].stars > 0 || !levels[level].defencesMet.empty();
}

int GameManager::SavedStars() const { return StarsOf(currentSelectedMate, currentSelectedLevel); }

bool GameManager::CurrentLevelBookmarked() const { return isLevelBookMarked(currentSelectedMate, currentSelectedLevel); }

}  // namespace Chess::Game
