#pragma once
#include <span>
#include <vector>

#include "ui/graph/graph_manager.h"
#include "view/game_controls.h"
#include "view/score_history.h"

// Picks the score history to chart (a mate group's, or the daily challenge's) and prepares it: the
// last eight scores played, shifted so the smallest is 1. A history starts with the seed its first
// run gave it, which no play scored, so it is never drawn: a fresh player's chart is empty.
class GraphController final : public Kora::GraphManager {
 public:
  static constexpr int shownScores = 8;

  // The first created.
  static GraphController* Instance;

  explicit GraphController(const Chess::Game::ScoreHistory* scores) : scores_(scores) {}

  // Shown instead of a chart with no score played yet (may be absent).
  Runtime::SceneObject* emptyNotice = nullptr;
  ~GraphController() override;

  void Awake() override;
  // Redraws whenever the history the game screen's graph shows has changed: the selected group or
  // the challenge, or a new score. A free game leaves the last chart, which the screen hides.
  void Update() override;

  // The chart of history `mate` (a group index, or the histories' ChallengeDataIndex).
  void show(int mate);
  // The entries after the seed.
  static std::span<const int> PlayedScores(const std::vector<int>& history);
  // The game whose selection the chart follows.
  void Follow(const Chess::Game::GameControls& game) { game_ = &game; }

  static std::vector<int> getLastElements(const std::vector<int>& list, int number);
  // Shifts the list so its smallest value is 1; returns the amount taken off (smallest - 1).
  static int normalizeListValue(std::vector<int>& list);

 private:
  // The history the game's selection asks for, or -1 in a free game.
  int SelectedHistory() const;
  // The chart drawn last shows the history's last entries.
  bool StillDrawn(const std::vector<int>& history) const;

  const Chess::Game::ScoreHistory* scores_;
  const Chess::Game::GameControls* game_ = nullptr;
  int drawnMate_ = -1;
  std::vector<int> drawnScores_;
};
