/*
 * Drives a run of puzzles from its start to its summary. Begin resets the state and loads the
 * first puzzle; the game then reports each attempt as solved, failed or helped, and PlayNext loads
 * another puzzle or finishes the run. ChooseNext holds what sets the kinds apart, and `offered`
 * keeps a puzzle from coming twice while others are left. Finish is the common end, whether the
 * puzzles or the time ran out, the streak broke or the player left.
 */
#include "puzzle/runs/puzzle_runs.h"

#include <cmath>

#include "puzzle/catalogue/motif_tags.h"

namespace Chess::Game {
namespace {

std::string ClockText(float seconds) {
  const int whole = static_cast<int>(std::ceil(std::max(0.0f, seconds)));
  const int rest = whole % 60;
  return std::to_string(whole / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

bool HasTag(const LevelTags& tags, std::int64_t identifier, const std::string& tag) {
  const std::vector<std::string>& mine = tags.Of(identifier);
  return std::find(mine.begin(), mine.end(), tag) != mine.end();
}

}  // namespace

PuzzleRuns::Catalogue PuzzleRuns::LoadCatalogue(const std::filesystem::path& assetsFolder) {
  return {LoadPuzzleRatings(assetsFolder), LevelTags::Load(assetsFolder)};
}

PuzzleRuns::PuzzleRuns(GameManager& game, ScreenNavigator& screens, Platform::FrameScheduler& scheduler,
                       Platform::SaveFileBackend& saves, const Platform::DeviceClock& clock, const Catalogue& catalogue)
    : game(game),
      screens(screens),
      scheduler(scheduler),
      puzzles(RatedLevels(game.settings.levelData, catalogue.ratings)),
      tags(catalogue.tags),
      rating(saves, clock),
      bests(saves) {
  positionListener = game.onPositionLoaded.Add([this] { PositionLoaded(); });
  game.FollowSequence(this);
}

// The countdown and the listener both hold this object, so they have to be gone before it is.
PuzzleRuns::~PuzzleRuns() {
  scheduler.Stop(countdown);
  game.onPositionLoaded.Remove(positionListener);
  game.FollowSequence(nullptr);
}

std::vector<ThemeShare> PuzzleRuns::Themes() const {
  std::vector<ThemeShare> themes;
  for (const std::string& tag : AllMotifTags()) {
    ThemeShare share{tag, tags.Words(tag), 0, 0};
    for (const RatedPuzzle& puzzle : puzzles) {
      // A puzzle with several tags counts under each of them, so the counts of the themes can add
      // up to more than the number of puzzles.
      if (!HasTag(tags, puzzle.identifier, tag)) continue;
      share.count += 1;
      if (Solved(puzzle)) share.solved += 1;
    }
    if (share.count > 0) themes.push_back(std::move(share));
  }
  return themes;
}

RatingShown PuzzleRuns::Rating() const {
  const Glicko2Rating now = rating.Current();
  const std::vector<RatedAttempt>& history = rating.History();
  RatingShown shown{now.rating, now.deviation, 0, static_cast<int>(history.size())};
  // The change is measured against the attempt before the last, or against the default 1500 when
  // there is only one: a first attempt ending at 1620 shows +120.
  if (!history.empty()) shown.lastChange = now.rating - (history.size() >= 2 ? history[history.size() - 2].rating : Glicko2Rating{}.rating);
  return shown;
}

void PuzzleRuns::StartThemeRun(const std::string& tag) { Begin(RunKind::Theme, tag); }
void PuzzleRuns::StartRated() { Begin(RunKind::Rated, {}); }
void PuzzleRuns::StartStreak() { Begin(RunKind::Streak, {}); }
void PuzzleRuns::StartThreeMinutes() { Begin(RunKind::ThreeMinutes, {}); }
void PuzzleRuns::PlayAgain() { Begin(kind, theme); }

void PuzzleRuns::EndRun() {
  if (running) Finish(false);
}

void PuzzleRuns::Begin(RunKind runKind, std::string tag) {
  // The old run has to finish before the fields below change, because Finish reads its kind,
  // theme, score and starting rating.
  EndRun();
  kind = runKind;
  theme = std::move(tag);
  offered.clear();
  score = 0;
  failed = false;
  ratingAtStart = rating.Current().rating;
  const std::optional<RatedPuzzle> first = ChooseNext();
  // With nothing to play the run doesn't start: `running` stays false and no position is loaded.
  if (!first) return;
  running = true;
  if (kind == RunKind::ThreeMinutes) {
    secondsLeft = threeMinutesSeconds;
    countdown = scheduler.Start(Countdown(), this);
  }
  Load(*first);
}

std::vector<RatedPuzzle> PuzzleRuns::NotOffered(bool taggedOnly) const {
  std::vector<RatedPuzzle> left;
  for (const RatedPuzzle& puzzle : puzzles) {
    if (offered.contains(puzzle.identifier)) continue;
    if (taggedOnly) {
      if (!HasTag(tags, puzzle.identifier, theme)) continue;
    }
    left.push_back(puzzle);
  }
  return left;
}

bool PuzzleRuns::Solved(const RatedPuzzle& puzzle) const { return game.IsLevelSolved(puzzle.group, puzzle.level); }

std::optional<RatedPuzzle> PuzzleRuns::ChooseNext() const {
  const auto solved = [this](const RatedPuzzle& puzzle) { return Solved(puzzle); };
  // Counts the different puzzles loaded in this run, so a retry doesn't raise the difficulty.
  // After three puzzles a streak aims at 900 + 3 × 50 = 1050, the three minutes at 900 + 3 × 25 =
  // 975.
  const double played = static_cast<double>(offered.size());
  switch (kind) {
    // Nearest a rating of 0 is the easiest.
    case RunKind::Theme: return ChooseRatedPuzzle(NotOffered(true), 0, solved);
    case RunKind::Rated: {
      // Attempted puzzles rank with the solved ones, so a puzzle lost in an earlier run comes back
      // only when no fresh one is left.
      std::set<std::int64_t> attempted;
      for (const RatedAttempt& attempt : rating.History()) attempted.insert(attempt.puzzle);
      // Rated play goes on past the last puzzle: then every one comes round again.
      std::vector<RatedPuzzle> left = NotOffered(false);
      if (left.empty()) left = puzzles;
      return ChooseRatedPuzzle(left, rating.Current().rating, [&](const RatedPuzzle& puzzle) {
        return Solved(puzzle) || attempted.contains(puzzle.identifier);
      });
    }
    case RunKind::Streak: return ChooseRatedPuzzle(NotOffered(false), risingStart + played * streakStep, solved);
    case RunKind::ThreeMinutes:
      return ChooseRatedPuzzle(NotOffered(false), risingStart + played * threeMinutesStep, solved);
  }
  return std::nullopt;
}

void PuzzleRuns::Load(const RatedPuzzle& puzzle) {
  current = puzzle;
  offered.insert(puzzle.identifier);
  rated = false;
  attemptOver = false;
  // Marks position events raised by the calls below as the run's own; without it PositionLoaded
  // would treat them as a retry or as the player leaving.
  loading = true;
  game.setGame(Game_ID::Checkmate_Puzzle);
  game.setMate(puzzle.group);
  game.setFEN(puzzle.level, puzzle.group);
  loading = false;
}

// Anything else started on the game (another level, a challenge, a free game) leaves the run; the
// same puzzle again is a retry, a new attempt.
void PuzzleRuns::PositionLoaded() {
  if (!running || loading) return;
  const bool same = current && game.SelectedGame() == Game_ID::Checkmate_Puzzle &&
                    game.SelectedGroup() == current->group && game.SelectedLevel() == current->level;
  // Only `attemptOver` is cleared on a retry. `rated` stays set, so a second try can't change a
  // rating already recorded, and `failed` stays set, so a broken streak remains broken.
  if (same)
    attemptOver = false;
  else
    EndRun();
}

void PuzzleRuns::AttemptSolved() {
  if (attemptOver) return;
  attemptOver = true;
  score += 1;
  if (kind == RunKind::Rated) RateAttempt(true);
}

// Ends the attempt, then applies the cost of the run's kind; a theme run has none. The time
// penalty stops at zero, so 4 seconds left become 0 and not -6.
void PuzzleRuns::AttemptFailed() {
  if (attemptOver) return;
  attemptOver = true;
  switch (kind) {
    case RunKind::Theme: break;
    case RunKind::Rated: RateAttempt(false); break;
    case RunKind::Streak: failed = true; break;
    case RunKind::ThreeMinutes: secondsLeft = std::max(0.0f, secondsLeft - wrongMovePenaltySeconds); break;
  }
}

// Help in rated play is recorded as a loss at once, but the attempt stays open: solving the puzzle
// afterwards still adds to the score, while RateAttempt ignores the win.
void PuzzleRuns::AttemptHelped() {
  if (kind == RunKind::Rated) RateAttempt(false);
}

void PuzzleRuns::RateAttempt(bool won) {
  if (rated || !current) return;
  rated = true;
  rating.RecordAttempt(current->identifier, current->rating, won);
}

void PuzzleRuns::PlayNext() {
  if (!running) return;
  // A penalty can use up the time before the countdown next runs, so the clock is checked here as
  // well.
  const bool over = (kind == RunKind::Streak && failed) || (kind == RunKind::ThreeMinutes && secondsLeft <= 0);
  const std::optional<RatedPuzzle> next = over ? std::nullopt : ChooseNext();
  if (next)
    Load(*next);
  else
    Finish(true);
}

// The remaining time is read after each wait, so a penalty taken while the routine was suspended
// is kept.
Platform::Routine PuzzleRuns::Countdown() {
  while (secondsLeft > 0) secondsLeft -= co_await Platform::nextFrame();
  // The last frame usually overshoots below zero.
  secondsLeft = 0;
  if (!running) co_return;
  // The puzzle on the board ends with the clock: nothing it had pending follows the summary.
  game.StopPendingTransitions();
  Finish(true);
}

// Also runs when the player leaves: the bests and the summary are still updated, only the screen
// is not shown.
void PuzzleRuns::Finish(bool showSummary) {
  // Cleared first, so that position events from here on no longer count as part of the run.
  running = false;
  if (kind == RunKind::ThreeMinutes) scheduler.Stop(countdown);
  summary = RunSummary{kind, kind == RunKind::Theme ? tags.Words(theme) : std::string(), score, 0, false,
                       rating.Current().rating - ratingAtStart};
  if (kind == RunKind::Streak) {
    // The score is offered before the best is read, so the summary's best already includes this
    // run.
    summary.newBest = bests.OfferStreak(score);
    summary.best = bests.BestStreak();
  } else if (kind == RunKind::ThreeMinutes) {
    summary.newBest = bests.OfferThreeMinutes(score);
    summary.best = bests.BestThreeMinutes();
  }
  current.reset();
  if (showSummary) screens.show(summaryScreen);
}

std::optional<std::string> PuzzleRuns::RunLine() const {
  if (!running) return std::nullopt;
  switch (kind) {
    case RunKind::Theme: return tags.Words(theme) + " · " + std::to_string(score);
    case RunKind::Rated: return "Rated " + std::to_string(static_cast<int>(std::lround(rating.Current().rating)));
    case RunKind::Streak: return "Streak " + std::to_string(score);
    case RunKind::ThreeMinutes: return ClockText(secondsLeft) + " · " + std::to_string(score);
  }
  return std::nullopt;
}

}  // namespace Chess::Game
