#pragma once
#include <cstdint>
#include <vector>

#include "view/game_id_and_modes.h"

namespace Chess::Game {

// What the group list and the level pages read of the puzzle catalogue and of the player's
// progress through it, and how they start one of its puzzles. Groups and levels count from 0.
class LevelCatalogue {
 public:
  virtual ~LevelCatalogue() = default;

  virtual int GroupCount() const = 0;
  virtual int getTotalLevelsCount(int group) const = 0;
  // Levels 0 to OpenLevelCount - 1 of the group are open.
  virtual int OpenLevelCount(int group) const = 0;
  // 0 for a level the progress records do not reach yet.
  virtual int StarsOf(int group, int level) const = 0;
  virtual bool isLevelBookMarked(int group, int level) const = 0;
  // Every main defence of the level's key (an answer that holds out the full length) was mated.
  virtual bool IsLevelMastered(int group, int level) const = 0;
  // In the order they were bookmarked.
  virtual const std::vector<std::int32_t>& BookmarkedLevels(int group) const = 0;
  // The group's stars; first fits its records to the levels the catalogue has gained.
  virtual int getCurrentStarsCount(int group) = 0;
  // Every level plays, locked or not (a developer's setting).
  virtual bool AllLevelsOpen() const = 0;
  // The player's own problems ("My problems"), beside the catalogue's mates in N: all open, of any length.
  virtual bool PlayersOwnGroup(int /*group*/) const { return false; }

  virtual int SelectedGroup() const = 0;
  virtual void setMate(int group) = 0;
  virtual void setGame(Game_ID game) = 0;
  // Loads the level and starts it.
  virtual void setFEN(int level, int group) = 0;
};

}  // namespace Chess::Game
