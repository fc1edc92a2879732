#include <algorithm>

#include "platform/core/log.h"
#include "platform/storage/save_store.h"
#include "puzzle/game/game_manager.h"

namespace Chess::Game {
namespace {

using Progress = std::vector<SaveData::MateSaveDate>;

SaveData::MateSaveDate FreshGroup(size_t levelCount) {
  SaveData::MateSaveDate group;
  group.activeLevels = 1;
  group.levelsData.resize(levelCount);
  return group;
}

Progress FreshProgress(const LevelData& catalogue) {
  Progress progress;
  for (const Mate& mate : catalogue.mates) progress.push_back(FreshGroup(mate.levels.size()));
  return progress;
}

// A stored group may name levels the catalogue no longer has (it lost some since: an update, or
// damaged lines the loader skipped) or that never were (a crafted file). The buttons play levels by
// these numbers, so the open count is kept to 1..the level count, bookmarks outside the group are
// dropped, and stars to 0..3 so their sums cannot overflow. Records beyond the catalogue are kept:
// their stars come back if the levels do.
void FitToCatalogue(SaveData::MateSaveDate& group, int levelCount) {
  group.activeLevels = std::clamp(group.activeLevels, 1, std::max(levelCount, 1));
  std::erase_if(group.bookmarkedList, [levelCount](int32_t level) { return level < 0 || level >= levelCount; });
  for (SaveData::LevelSaveData& level : group.levelsData) level.stars = std::clamp(level.stars, 0, 3);
}

// Every file and preference the game writes; a developer reset removes these and nothing else.
constexpr const char* ownedSaveFiles[] = {"SAVE_FILE_KEY", "Chess Save", "Daily Challenge Key", "Currency",
                                          "Game_Helper_Data", "Sound"};
constexpr const char* ownedPreferences[] = {"Rated", "Interstitial Show Count", "Followed on insta"};

}  // namespace

void GameManager::LoadData() {
  Platform::SaveStore database(FILE_KEY, scene.saves);
  const size_t groupCount = settings.levelData.mates.size();
  if (database.Load()) {
    std::optional<Progress> stored = database.GetDeserialized<Progress>(MATE_DATA_KEY);
    database.Dispose();
    if (stored) {
      mateSaveData = std::move(*stored);
      // A catalogue that gained a group since the records were written gets fresh records for it.
      while (mateSaveData.size() < groupCount)
        mateSaveData.push_back(FreshGroup(settings.levelData.mates[mateSaveData.size()].levels.size()));
      for (size_t group = 0; group < groupCount; group++)
        FitToCatalogue(mateSaveData[group], getTotalLevelsCount(static_cast<int>(group)));
      // Fitting alone writes nothing: the file keeps the full records until the player changes them.
      savedProgress = mateSaveData;
      return;
    }
    Platform::Log("The stored puzzle progress could not be read; starting with fresh progress");
  }

  // Fresh records are what a start with no readable records makes again, so they count as saved:
  // nothing is written (half a megabyte for the whole catalogue) until the player changes them.
  mateSaveData = FreshProgress(settings.levelData);
  savedProgress = mateSaveData;
  Platform::Log("New Mate Data Created");
}

void GameManager::saveData() {
  Platform::SaveStore database(FILE_KEY, scene.saves);
  database.AddSerialized(MATE_DATA_KEY, mateSaveData);
  // A failed write leaves the progress unsaved, so the quit tries again.
  if (database.Save()) savedProgress = mateSaveData;
}

void GameManager::SaveProgressIfChanged() {
  if (mateSaveData != savedProgress) saveData();
}

SaveData::LevelSaveData& GameManager::LevelProgress(int mate, int level) {
  std::vector<SaveData::LevelSaveData>& levels = mateSaveData[mate].levelsData;
  if (static_cast<int>(levels.size()) <= level) levels.resize(level + 1);
  return levels[level];
}

int GameManager::getCurrentStarsCount(int mate) {
  const int levelCount = getTotalLevelsCount(mate);
  if (levelCount == 0) return 0;
  std::vector<SaveData::LevelSaveData>& levels = mateSaveData[mate].levelsData;
  // The catalogue may have grown since the records were made.
  const bool changed = static_cast<int>(levels.size()) < levelCount;
  if (changed) levels.resize(levelCount);
  int stars = 0;
  for (int level = 0; level < levelCount; level++) stars += levels[level].stars;
  if (changed) saveData();
  return stars;
}

// Only a catalogue puzzle has a level to mark: a challenge's group is -1, and a free game's group
// and level are whatever the last puzzle left.
void GameManager::bookMarkCurrentLevel() {
  if (currentSelectedGame != Game_ID::Checkmate_Puzzle) return;
  SaveData::MateSaveDate& group = mateSaveData[currentSelectedMate];
  SaveData::LevelSaveData& level = LevelProgress(currentSelectedMate, currentSelectedLevel);
  if (level.isBookMarked) {
    level.isBookMarked = false;
    std::erase(group.bookmarkedList, currentSelectedLevel);
  } else {
    level.isBookMarked = true;
    group.bookmarkedList.push_back(currentSelectedLevel);
  }
}

bool GameManager::isLevelBookMarked(int mate, int level) const {
  if (mate < 0 || mate >= static_cast<int>(mateSaveData.size())) return false;
  const std::vector<SaveData::LevelSaveData>& levels = mateSaveData[mate].levelsData;
  return level >= 0 && level < static_cast<int>(levels.size()) && levels[level].isBookMarked;
}

// The progress in play starts afresh too and counts as saved, since a start with no file begins
// with the same records: so quitting does not write the old progress back, and only what is won
// or bookmarked after the reset is stored again.
void GameManager::DeleteSaveDataEditor() {
  for (const char* name : ownedSaveFiles) Platform::SaveStore(name, scene.saves).Delete();
  for (const char* key : ownedPreferences) scene.preferences.DeleteKey(key);
  mateSaveData = FreshProgress(settings.levelData);
  savedProgress = mateSaveData;
  Platform::Log("Data deleted");
}

}  // namespace Chess::Game
