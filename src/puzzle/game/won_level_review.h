#pragma once
#include <atomic>
#include <optional>
#include <thread>

#include "puzzle/catalogue/level_tags.h"
#include "puzzle/game/game_manager.h"
#include "puzzle/tries/first_move_counts.h"
#include "puzzle/tries/level_tries.h"
#include "view/win_review.h"

namespace Chess::Game {

// The game's puzzle just won, reviewed: its tags from the catalogue, and its tries proven on a
// worker thread of its own (a board built from the record; the game's boards are never touched).
// It also counts every first move the player makes in a puzzle, which the tries look at first.
// Everything but the worker belongs to the frame loop's thread.
class WonLevelReview final : public WinReview {
 public:
  WonLevelReview(GameManager& game, FirstMoveCounts& counts, LevelTags tags, TryLimits limits = {});
  ~WonLevelReview() override;
  WonLevelReview(const WonLevelReview&) = delete;
  WonLevelReview& operator=(const WonLevelReview&) = delete;

  std::vector<std::string> TagWords() const override;
  bool AskTries() override;
  bool TriesPending() const override { return pending_; }
  std::optional<Tries> TakeTries() override;
  void DropTries() override;

 private:
  // The record of the puzzle just won, when the game shows one.
  std::optional<LevelRecord> WonRecord() const;

  GameManager& game_;
  FirstMoveCounts& counts_;
  LevelTags tags_;
  TryLimits limits_;
  Platform::ListenerHandle firstMoveListener_;

  bool pending_ = false;
  std::string fen_;
  std::atomic<bool> stop_{false};
  // Set by the worker once `answer_` is written, with release ordering.
  std::atomic<bool> finished_{false};
  LevelTriesAnswer answer_;
  std::thread worker_;
};

}  // namespace Chess::Game
