#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/event.h"
#include "platform/storage/save_file_backend.h"
#include "platform/time/frame_scheduler.h"
#include "puzzle/catalogue/level_tags.h"
#include "puzzle/game/game_manager.h"
#include "puzzle/game/level_sequence.h"
#include "puzzle/rating/player_rating.h"
#include "puzzle/rating/rated_puzzles.h"
#include "puzzle/runs/run_bests.h"
#include "view/screen_navigator.h"
#include "view/training_runs.h"

namespace Chess::Game {

// The runs of catalogue puzzles: a theme's levels, easiest unsolved first; rated play, each puzzle
// near the player's rating and each attempt a rating period; a streak of rising difficulty to the
// first failure; and as many as the player solves in three minutes, a wrong move costing ten
// seconds. Each puzzle is the catalogue's level, played on the game screen; a win counts for its
// stars. The screens reach the runs through TrainingRuns; the game through LevelSequence.
class PuzzleRuns final : public TrainingRuns, public LevelSequence {
 public:
  static constexpr float threeMinutesSeconds = 180.0f;
  static constexpr float wrongMovePenaltySeconds = 10.0f;
  // Rising difficulty: the n-th puzzle (from 0) is the one nearest risingStart + n × its step.
  static constexpr int risingStart = 900;
  static constexpr int streakStep = 50;
  static constexpr int threeMinutesStep = 25;
  static constexpr const char* summaryScreen = "run_summary";

  struct Catalogue {
    std::unordered_map<std::int64_t, int> ratings;
    LevelTags tags;
  };
  // The catalogue's ratings and tags from the assets folder.
  static Catalogue LoadCatalogue(const std::filesystem::path& assetsFolder);

  PuzzleRuns(GameManager& game, ScreenNavigator& screens, Platform::FrameScheduler& scheduler,
             Platform::SaveFileBackend& saves, const Platform::DeviceClock& clock, const Catalogue& catalogue);
  ~PuzzleRuns() override;
  PuzzleRuns(const PuzzleRuns&) = delete;
  PuzzleRuns& operator=(const PuzzleRuns&) = delete;

  // TrainingRuns.
  std::vector<ThemeShare> Themes() const override;
  RatingShown Rating() const override;
  int BestStreak() const override { return bests.BestStreak(); }
  int BestThreeMinutes() const override { return bests.BestThreeMinutes(); }
  void StartThemeRun(const std::string& tag) override;
  void StartRated() override;
  void StartStreak() override;
  void StartThreeMinutes() override;
  void PlayAgain() override;
  void EndRun() override;
  std::optional<std::string> RunLine() const override;
  const RunSummary& LastSummary() const override { return summary; }

  // LevelSequence.
  bool Running() const override { return running; }
  bool TakesFailures() const override { return kind != RunKind::Theme; }
  bool OffersHints() const override { return kind == RunKind::Theme || kind == RunKind::Rated; }
  void AttemptSolved() override;
  void AttemptFailed() override;
  void AttemptHelped() override;
  void PlayNext() override;

  RunKind Kind() const { return kind; }
  // Puzzles solved in this run, and the three minutes' time left.
  int Score() const { return score; }
  float SecondsLeft() const { return secondsLeft; }
  // The puzzle being played in the run.
  const std::optional<RatedPuzzle>& Current() const { return current; }
  const PlayerRating& PlayerRatings() const { return rating; }

 private:
  void Begin(RunKind runKind, std::string tag);
  std::optional<RatedPuzzle> ChooseNext() const;
  std::vector<RatedPuzzle> NotOffered(bool taggedOnly) const;
  bool Solved(const RatedPuzzle& puzzle) const;
  void Load(const RatedPuzzle& puzzle);
  // The rated attempt's result, once per puzzle.
  void RateAttempt(bool won);
  // The run is over: its bests kept, and its summary shown unless the player left it.
  void Finish(bool showSummary);
  Platform::Routine Countdown();
  void PositionLoaded();

  GameManager& game;
  ScreenNavigator& screens;
  Platform::FrameScheduler& scheduler;
  std::vector<RatedPuzzle> puzzles;
  LevelTags tags;
  PlayerRating rating;
  RunBests bests;
  Platform::ListenerHandle positionListener;

  bool running = false;
  RunKind kind = RunKind::Streak;
  std::string theme;
  std::optional<RatedPuzzle> current;
  std::set<std::int64_t> offered;
  int score = 0;
  double ratingAtStart = 0;
  // The current puzzle's rated result is recorded.
  bool rated = false;
  // The current attempt has ended (solved or failed); the run waits for the game to move on.
  bool attemptOver = false;
  bool failed = false;
  bool loading = false;
  float secondsLeft = 0;
  Platform::RoutineId countdown = 0;
  RunSummary summary;
};

}  // namespace Chess::Game
