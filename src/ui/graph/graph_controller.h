#pragma once
#include <vector>

#include "ui/graph/graph_manager.h"

namespace Chess::Game {
class GameManager;
class ScoreManager;
}  // namespace Chess::Game

// Picks the score history to chart (a mate group's, or the daily challenge's) and prepares it: the
// last eight entries, shifted so the smallest is 1.
class GraphController final : public Kora::GraphManager {
 public:
  static constexpr int shownScores = 8;

  // The first created.
  static GraphController* Instance;

  explicit GraphController(const Chess::Game::ScoreManager* scores) : scores_(scores) {}
  ~GraphController() override;

  void Awake() override;
  // Redraws whenever the history the game screen's graph shows has changed: the selected group or
  // the challenge, or a new score. A free game leaves the last chart, which the screen hides.
  void Update() override;

  // The chart of history `mate` (a group index, or the score manager's ChallengeDataIndex).
  void show(int mate);
  // The game whose selection the chart follows.
  void Follow(const Chess::Game::GameManager& game) { game_ = &game; }

  static std::vector<int> getLastElements(const std::vector<int>& list, int number);
  // Shifts the list so its smallest value is 1; returns the amount taken off (smallest - 1).
  static int normalizeListValue(std::vector<int>& list);

 private:
  // The history the game's selection asks for, or -1 in a free game.
  int SelectedHistory() const;
  // The chart drawn last shows the history's last entries.
  bool StillDrawn(const std::vector<int>& history) const;

  const Chess::Game::ScoreManager* scores_;
  const Chess::Game::GameManager* game_ = nullptr;
  int drawnMate_ = -1;
  std::vector<int> drawnScores_;
};
