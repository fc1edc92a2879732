/*
 * Plays whole puzzle runs (streak, three minutes, theme and rated) through the game controller,
 * with frames advanced by hand. The fixture lays PuzzleRuns over the story's game and gives it a
 * small catalogue of seven rated puzzles. A run chooses the puzzle, the helpers look up its
 * solution or wrong move by identifier and play it, and the run then moves on or ends with a
 * summary that the tests read. Waiting matters throughout: the opponent's replies and the pause
 * before the next puzzle take frames, and a move must not be played before the person is to move.
 */
#include "puzzle/runs/puzzle_runs.h"

#include <cstdlib>
#include <fstream>
#include <map>

#include "platform/fakes/fixed_device_clock.h"
#include "puzzle/game/game_story.h"
#include "support/scoped_data_folder.h"

namespace Chess::Game {
namespace {

// The story catalogue's puzzles with a rating each (105, a draw, has none and is never offered),
// their solutions and a wrong first move.
struct StoryPuzzle {
  int rating;
  std::vector<std::string> solution;
  std::string wrong;
  std::vector<std::string> tags;
};
const std::map<std::int64_t, StoryPuzzle>& StoryPuzzles() {
  // Static, so the references handed out by this function and by Playing stay valid for the whole
  // program.
  static const std::map<std::int64_t, StoryPuzzle> puzzles{
      {101, {900, {"a1a8"}, "b1b2", {"back-rank", "mate-by-rook"}}},
      {102, {905, {"f1f8"}, "f1f2", {"mate-by-queen"}}},
      {103, {950, {"c7c8q"}, "b6a6", {"key-promotion"}}},
      {104, {1000, {"a8a1"}, "h8g8", {"back-rank", "mate-by-rook"}}},
      {201, {1500, {"b1b7", "a6a8"}, "a6a7", {"key-check", "back-rank", "mate-by-rook"}}},
      {202, {1700, {"h2h3", "c7c8q"}, "b6a6", {"key-quiet", "key-promotion"}}},
      {203, {1300, {"h1g2", "a1a8"}, "h1h2", {"key-quiet", "back-rank", "mate-by-rook"}}},
  };
  return puzzles;
}

PuzzleRuns::Catalogue StoryRunCatalogue() {
  PuzzleRuns::Catalogue catalogue;
  for (const auto& [identifier, puzzle] : StoryPuzzles()) {
    catalogue.ratings[identifier] = puzzle.rating;
    catalogue.tags.Add(identifier, puzzle.tags);
  }
  // The one tag given a display name; the others would be shown as the tag itself.
  catalogue.tags.Name("back-rank", "Back rank");
  return catalogue;
}

class RunStory : public GameStory {
 protected:
  RunStory() { runs.emplace(*game, screens, scheduler, saves, clock, StoryRunCatalogue()); }
  // The runs were made on the base's game and screens, so they go before the base takes those
  // down.
  ~RunStory() override { runs.reset(); }

  const StoryPuzzle& Playing() const { return StoryPuzzles().at(runs->Current()->identifier); }
  std::int64_t PlayingId() const { return runs->Current()->identifier; }

  void WaitForThePerson() {
    // Gives up after 600 frames, so a game that never hands over the move fails the test's checks
    // instead of hanging it.
    for (int i = 0; i < 600 && !dynamic_cast<Fakes::HumanPlayer*>(game->playerToMove); i++) Frames(1);
  }
  // Each move once the person is to move; then the run's pause before the next puzzle.
  void Solve() {
    // Playing is evaluated once, for the puzzle on the board at the start. The loop keeps that
    // solution even if the run has moved to another puzzle by the last move.
    for (const std::string& move : Playing().solution) {
      WaitForThePerson();
      Play(move);
      // A fifth character, as in c7c8q, marks a promotion, which waits for a piece to be chosen
      // before the move is complete.
      if (move.size() == 5) game->SelectPromotion(0);
      Frames(1);
    }
    Seconds(1.5f);
  }
  void FailFirstMove() {
    WaitForThePerson();
    Play(Playing().wrong);
    Seconds(2.0f);
  }
  std::string LastScreen() const { return screens.shown.empty() ? "" : screens.shown.back(); }

  // Dates the rated attempts.
  Platform::Fakes::FixedDeviceClock clock{Platform::DateTime{std::chrono::local_days{std::chrono::year{2027} / 1 / 2}}};
  std::optional<PuzzleRuns> runs;
};

TEST_F(RunStory, AStreakRisesInDifficultyAndEndsAtTheFirstWrongMove) {
  runs->StartStreak();
  std::vector<std::int64_t> played;
  for (int i = 0; i < 3; i++) {
    played.push_back(PlayingId());
    EXPECT_EQ(runs->RunLine(), "Streak " + std::to_string(i));
    Solve();
  }
  // Nearest 900, 950 and 1000, not the easiest three (905 waits for a target near it).
  EXPECT_EQ(played, (std::vector<std::int64_t>{101, 103, 104}));
  EXPECT_EQ(game->mateSaveData[0].levelsData[0].stars, 3) << "a run's win counts for the level's stars";
  EXPECT_EQ(game->mateSaveData[0].activeLevels, 1) << "but opens nothing in the group";
  EXPECT_EQ(adverts.interstitialsShown + adverts.interstitialRequests, 0) << "no interstitial inside a run";

  FailFirstMove();
  EXPECT_FALSE(runs->Running());
  EXPECT_EQ(LastScreen(), PuzzleRuns::summaryScreen);
  EXPECT_NE(gameScreen.LastPopUp(), "MateAfterGameOver") << "a streak offers no retry";
  EXPECT_EQ(runs->LastSummary().score, 3);
  EXPECT_EQ(runs->LastSummary().best, 3);
  EXPECT_TRUE(runs->LastSummary().newBest);

  // A shorter streak keeps the best, which a restart reads back.
  runs->PlayAgain();
  Solve();
  FailFirstMove();
  EXPECT_EQ(runs->LastSummary().score, 1);
  EXPECT_EQ(runs->LastSummary().best, 3);
  EXPECT_FALSE(runs->LastSummary().newBest);
  EXPECT_EQ(RunBests(saves).BestStreak(), 3);
}

TEST_F(RunStory, AStreakOffersNoHintsNorTheSolutionAndASkipEndsIt) {
  runs->StartStreak();
  game->OnHintPressed();
  EXPECT_EQ(gameScreen.LastMessage(), "No hints in this run");
  EXPECT_FALSE(game->hintUsed);
  game->OnShowSolutionPressed();
  EXPECT_EQ(gameScreen.LastMessage(), "No solutions in this run");
  EXPECT_FALSE(game->SolutionWasShown());
  EXPECT_TRUE(runs->Running());
  game->SkipLevel();
  Seconds(0.5f);
  EXPECT_FALSE(runs->Running());
  EXPECT_EQ(runs->LastSummary().score, 0);
}

TEST_F(RunStory, ThreeMinutesCountTheSolvedAndAWrongMoveCostsTenSeconds) {
  runs->StartThreeMinutes();
  EXPECT_EQ(runs->RunLine(), "3:00 · 0");
  Solve();
  EXPECT_EQ(runs->Score(), 1);
  const float before = runs->SecondsLeft();
  const std::int64_t failedPuzzle = PlayingId();
  WaitForThePerson();
  // Played by hand because FailFirstMove would also run the clock for two seconds, far beyond the
  // half second allowed below. That half second covers the wait for the person and these two
  // frames.
  Play(Playing().wrong);
  Frames(2);
  // The ten seconds at once, beside the frames' own time.
  EXPECT_NEAR(runs->SecondsLeft(), before - PuzzleRuns::wrongMovePenaltySeconds, 0.5f);
  Seconds(1.5f);
  EXPECT_TRUE(runs->Running()) << "a wrong move moves the timed run on";
  EXPECT_NE(PlayingId(), failedPuzzle);
  EXPECT_EQ(runs->Score(), 1);

  // The clock runs on frame time: the run ends at 3:00 less the penalty, whatever is on the board.
  Seconds(runs->SecondsLeft() - 0.1f);
  EXPECT_TRUE(runs->Running());
  // With 0.1 s left, these 0.2 s carry the clock past zero.
  Seconds(0.2f);
  EXPECT_FALSE(runs->Running());
  EXPECT_EQ(LastScreen(), PuzzleRuns::summaryScreen);
  EXPECT_EQ(runs->LastSummary().score, 1);
  EXPECT_EQ(runs->BestThreeMinutes(), 1);
  // Longer than the pause between puzzles, so a next puzzle still waiting to open would have
  // replaced the summary by now.
  Seconds(3.0f);
  EXPECT_EQ(LastScreen(), PuzzleRuns::summaryScreen) << "nothing of the last puzzle follows the summary";
}

TEST_F(RunStory, AThemeRunPlaysItsLevelsEasiestUnsolvedFirstAndKeepsTheRetry) {
  // 203 solved before the run: it comes after the unsolved ones, however easy.
  game->mateSaveData[1].levelsData.resize(3);
  // Group 1, level 2 is puzzle 203; having stars is what makes it count as solved.
  game->mateSaveData[1].levelsData[2].stars = 2;
  // Asks for the themes anew at each call, since the solved count changes during the run. A
  // missing tag gives a default ThemeShare, which fails the checks on its name.
  const auto backRank = [&] {
    for (const ThemeShare& share : runs->Themes())
      if (share.tag == "back-rank") return share;
    return ThemeShare{};
  };
  EXPECT_EQ(backRank().name, "Back rank");
  // Puzzles 101, 104, 201 and 203 carry the tag. By rating 203 (1300) would come before 201
  // (1500), but being solved puts it last.
  EXPECT_EQ(backRank().count, 4);
  EXPECT_EQ(backRank().solved, 1);

  runs->StartThemeRun("back-rank");
  EXPECT_EQ(PlayingId(), 101);
  EXPECT_EQ(runs->RunLine(), "Back rank · 0");
  FailFirstMove();
  EXPECT_EQ(gameScreen.LastPopUp(), "MateAfterGameOver") << "a theme run keeps the retry";
  game->OnRetryPressed();
  Frames(1);
  EXPECT_TRUE(runs->Running());
  Solve();
  EXPECT_EQ(PlayingId(), 104);
  Solve();
  EXPECT_EQ(PlayingId(), 201);
  Solve();
  EXPECT_EQ(PlayingId(), 203);
  Solve();
  EXPECT_FALSE(runs->Running());
  // Both the retried 101 and 203, solved before the run, count towards the score.
  EXPECT_EQ(runs->LastSummary().score, 4);
  EXPECT_EQ(runs->LastSummary().theme, "Back rank");
  EXPECT_EQ(backRank().solved, 4);
}

TEST_F(RunStory, TheSolutionShownLosesTheRatedAttemptOnce) {
  runs->StartRated();
  const std::int64_t shown = PlayingId();
  WaitForThePerson();
  game->OnShowSolutionPressed();
  ASSERT_TRUE(game->SolutionWasShown());
  // The loss is recorded as soon as the solution is shown, before the player leaves the puzzle.
  ASSERT_EQ(runs->PlayerRatings().History().size(), 1u);
  EXPECT_FALSE(runs->PlayerRatings().History()[0].won);
  EXPECT_EQ(runs->PlayerRatings().History()[0].puzzle, shown);
  // The failure panel's Skip goes on to the next rated puzzle, without a second loss.
  game->SkipLevel();
  Seconds(1.0f);
  EXPECT_TRUE(runs->Running());
  EXPECT_NE(PlayingId(), shown);
  EXPECT_EQ(runs->PlayerRatings().History().size(), 1u);
}

TEST_F(RunStory, StartingAnythingElseLeavesTheRun) {
  runs->StartStreak();
  Solve();
  StartPuzzle(1, 0);
  EXPECT_FALSE(runs->Running());
  EXPECT_EQ(RunBests(saves).BestStreak(), 1) << "what the run reached is kept";
  EXPECT_NE(LastScreen(), PuzzleRuns::summaryScreen);
}

// Ten rated attempts through the game: wins and losses by a wrong first move, a hint and a skip.
// Every puzzle is chosen nearest the rating of the moment (unsolved first), and the history is
// checked by tests/reference/glicko2_reference.py, which computes Glicko-2 on its own.
TEST_F(RunStory, TenRatedAttemptsMoveTheRatingAsGlicko2Says) {
  enum Outcome { Win, WrongMove, Hint, Skip };
  const Outcome outcomes[] = {Win, WrongMove, Win, Win, Hint, Win, Skip, Win, WrongMove, Win};
  runs->StartRated();
  for (const Outcome outcome : outcomes) {
    ASSERT_TRUE(runs->Running());
    // The choice: nearest the rating among the unsolved and unattempted, else among all.
    const double now = runs->Rating().rating;
    double nearest = 1e9;
    for (const auto& [identifier, puzzle] : StoryPuzzles()) {
      bool attempted = false;
      for (const RatedAttempt& a : runs->PlayerRatings().History()) attempted |= a.puzzle == identifier;
      // Identifiers hold the group and level counted from 1: 203 gives group 1 and level 2.
      const int group = identifier / 100 - 1;
      const int level = identifier % 100 - 1;
      if (!attempted && !game->IsLevelSolved(group, level)) nearest = std::min(nearest, std::abs(puzzle.rating - now));
    }
    // There are seven puzzles for ten attempts. Once each has been tried, nearest keeps its
    // starting 1e9 and the choice is not checked.
    if (nearest < 1e9) {
      // Exact equality holds for these doubles because both sides come from the same subtraction
      // of the same values.
      EXPECT_EQ(std::abs(Playing().rating - now), nearest) << "puzzle " << PlayingId();
    }
    switch (outcome) {
      case Win: Solve(); break;
      case WrongMove: FailFirstMove(); break;
      case Hint:
        WaitForThePerson();
        game->OnHintPressed();
        Solve();
        break;
      case Skip:
        game->SkipLevel();
        Seconds(1.0f);
        break;
    }
  }
  const std::vector<RatedAttempt>& history = runs->PlayerRatings().History();
  ASSERT_EQ(history.size(), 10u);
  // The hinted win (fifth) and the skip (seventh) count as losses, like the two wrong moves.
  const bool expectedWins[] = {true, false, true, true, false, true, false, true, false, true};
  for (size_t i = 0; i < history.size(); i++) EXPECT_EQ(history[i].won, expectedWins[i]) << "attempt " << i + 1;
  EXPECT_NE(runs->Rating().rating, 1500);
  EXPECT_LT(runs->Rating().deviation, 350);
  EXPECT_DOUBLE_EQ(runs->Rating().lastChange, history[9].rating - history[8].rating);

  ScopedDataFolder folder;
  const std::filesystem::path file = folder.Path() / "rated_attempts.tsv";
  {
    std::ofstream out(file);
    // The default of six significant digits would cut a rating such as 1464.0506 to 1464.05 and
    // blur the comparison.
    out.precision(12);
    for (const RatedAttempt& a : history)
      out << a.puzzleRating << '\t' << a.won << '\t' << a.rating << '\t' << a.deviation << '\t' << a.volatility << '\n';
  }
  // The inner block has closed the file by now, so the script reads complete rows. It reports a
  // mismatch through its exit status, which has to be 0.
  const std::string command = std::string(ZELVAR_PYTHON) + " -B " + ZELVAR_GLICKO2_REFERENCE + " --recompute " + file.string();
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace
}  // namespace Chess::Game
