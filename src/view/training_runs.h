#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Chess::Game {

// One motif tag of the catalogue: how many levels carry it and how many of those are solved.
struct ThemeShare {
  std::string tag;
  // As the player reads it ("Back rank", "Quiet key").
  std::string name;
  int count = 0;
  int solved = 0;
};

// The player's rating as the screens show it, and how the latest rated attempt moved it.
struct RatingShown {
  double rating = 1500;
  double deviation = 350;
  double lastChange = 0;
  int attempts = 0;
};

enum class RunKind { Theme, Rated, Streak, ThreeMinutes };

// How the latest run ended, for its summary panel.
struct RunSummary {
  RunKind kind = RunKind::Streak;
  // The theme's name in a theme run.
  std::string theme;
  // Puzzles solved in the run.
  int score = 0;
  // The best kept for the kind (the streak's or the three minutes'), this run included.
  int best = 0;
  bool newBest = false;
  // Over the run's rated attempts.
  double ratingChange = 0;
};

// What the training screens (themes, rated, streak, three minutes, the run's summary) and the game
// screen's run line ask of the runs of puzzles.
class TrainingRuns {
 public:
  virtual ~TrainingRuns() = default;

  // In the order of the tags' list.
  virtual std::vector<ThemeShare> Themes() const = 0;
  virtual RatingShown Rating() const = 0;
  virtual int BestStreak() const = 0;
  virtual int BestThreeMinutes() const = 0;

  // Each starts the run's first puzzle on the game, for the game screen the caller shows.
  virtual void StartThemeRun(const std::string& tag) = 0;
  virtual void StartRated() = 0;
  virtual void StartStreak() = 0;
  virtual void StartThreeMinutes() = 0;
  // The same kind of run again, from its start.
  virtual void PlayAgain() = 0;
  // The player has left the run; what it reached is kept as if it had ended.
  virtual void EndRun() = 0;

  // The run's line for the game screen's title ("Streak 4", "2:47 · 5"); none outside a run.
  virtual std::optional<std::string> RunLine() const = 0;
  virtual const RunSummary& LastSummary() const = 0;
};

}  // namespace Chess::Game
