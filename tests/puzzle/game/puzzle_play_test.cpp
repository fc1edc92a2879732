/*
 * Plays catalogue puzzles and daily challenges through the game controller and checks how moves
 * are judged and what follows a win, a failure, a skip or a retry. A move is judged as it is
 * played, but replies, pop-ups, saves, fades and adverts arrive later, so the stories step frames
 * or seconds before looking at them. Much of the checking concerns this gap: what is still pending
 * must be dropped when another game starts or the level is replayed. The screens, sounds, storage
 * and adverts are fakes that record what reached them.
 */
#include <algorithm>
#include <tuple>

#include "puzzle/game/game_story.h"

namespace Chess::Game {
namespace {

class PuzzlePlay : public GameStory {};

TEST_F(PuzzlePlay, MateInTwoSolvedUnlocksScoresSavesAndMovesOn) {
  std::vector<std::string> completions;
  std::vector<int> starsRewarded;
  ListenStatic(GameManager::OnGameComplete, [&](std::string hints) { completions.push_back(hints); });
  game->OnStarsRewarded.Add([&](int stars) { starsRewarded.push_back(stars); });

  StartPuzzle(1, 0);
  EXPECT_EQ(gameScreen.title, "Mate in 2");
  EXPECT_EQ(gameScreen.whatToMove, "White to Move");
  EXPECT_EQ(boardView.whiteAtBottom, true);
  EXPECT_EQ(gameScreen.LastPopUp(), "MateInGame");

  Play("b1b7");
  Frames(1);  // the defender's stored reply is handed over in its update
  EXPECT_EQ(boardView.moves.back(), std::make_pair(Move(52, 60, 0), true));

  Play("a6a8");
  EXPECT_EQ(completions, std::vector<std::string>{"00"});
  EXPECT_EQ(starsRewarded, std::vector<int>{3});
  EXPECT_TRUE(gameScreen.levelCompleted);
  // The selection moves on with the win itself, before the next level is asked for or loaded.
  EXPECT_EQ(game->currentSelectedLevel, 1);
  EXPECT_EQ(game->mateSaveData[1].activeLevels, 2);
  EXPECT_EQ(game->mateSaveData[1].levelsData[0].stars, 3);
  ASSERT_TRUE(tick.shown);
  EXPECT_TRUE(tick.shown->first);
  // The file and rank of a8 are 0 and 7, and half a square is added to each to reach the centre.
  EXPECT_EQ(tick.shown->second, (WorldPoint{0.5f, 7.5f, 0.0f}));  // a8, centred

  // The save 0.3 s after the win: neither sooner nor later. The win waits on its panel until the
  // next level is asked for, which comes through a fade.
  EXPECT_EQ(gameScreen.LastPopUp(), "MateAfterGameWin");
  const int writesBefore = saves.writes;
  // 0.25 s falls short of the 0.3 s delay, and the further 0.1 s brings the total to 0.35 s, just
  // past it.
  Seconds(0.25f);
  EXPECT_EQ(saves.writes, writesBefore);
  Seconds(0.1f);
  EXPECT_EQ(saves.writes, writesBefore + 1);
  // Far longer than any delay used here, which shows that no timer leaves the win panel by itself.
  Seconds(5.0f);
  EXPECT_EQ(fader.fades, 0);
  EXPECT_TRUE(gameScreen.levelCompleted);
  game->NextLevel();
  EXPECT_EQ(fader.fades, 1);
  Seconds(0.35f);
  EXPECT_EQ(network.checks, 1);
  EXPECT_EQ(analytics.events.back(), "started 1 1 0");
  EXPECT_TRUE(game->gameMoves.empty());
}

TEST_F(PuzzlePlay, WrongFirstMoveStaysOnTheBoardAndFailsOnTheNextFrame) {
  std::vector<std::pair<int, std::string>> failures;
  ListenStatic(GameManager::OnGameOverCallBack, [&](int moves, std::string hints) { failures.emplace_back(moves, hints); });
  StartPuzzle(1, 0);

  // A legal move that is not the stored b1b7. The verdict and the cross come at once, while the
  // pop-up, its message and the sound wait for the next frame.
  Play("a6a7");
  EXPECT_TRUE(gameScreen.levelFailed);
  EXPECT_FALSE(game->isPlaying);
  ASSERT_TRUE(tick.shown);
  EXPECT_FALSE(tick.shown->first);
  EXPECT_EQ(game->gameMoves.size(), 1u);
  EXPECT_EQ(gameScreen.LastPopUp(), "MateInGame");

  Frames(1);
  EXPECT_EQ(gameScreen.LastPopUp(), "MateAfterGameOver");
  EXPECT_EQ(gameScreen.LastMessage(), "InCorrect\nMove");
  EXPECT_EQ(sounds.played, std::vector<std::string>{"piece incorrect"});
  EXPECT_EQ(failures, (std::vector<std::pair<int, std::string>>{{1, "00"}}));

  Frames(30);
  EXPECT_EQ(game->gameMoves.size(), 1u) << "the defender never moves after a wrong move";
}

// Mate in 1: any mating move wins; anything else fails after the defender's searched reply,
// unless it stalemates, which fails at once.
struct FinalMoveCase {
  int level;
  std::string move;
  bool solved;
  // Also selects the path through the test: 1 when the solver's own move ended the game, 2 when
  // the defender still answers it.
  size_t movesBeforePopUp;
};

class FinalMove : public GameStory, public testing::WithParamInterface<FinalMoveCase> {};

TEST_P(FinalMove, IsJudgedByWhetherItMates) {
  const FinalMoveCase& story = GetParam();
  std::vector<int> failedAfterMoves;
  ListenStatic(GameManager::OnGameOverCallBack, [&](int moves, std::string) { failedAfterMoves.push_back(moves); });
  StartPuzzle(0, story.level);
  Play(story.move);
  if (story.solved) {
    EXPECT_TRUE(gameScreen.levelCompleted);
    EXPECT_FALSE(gameScreen.levelFailed);
    return;
  }
  EXPECT_TRUE(gameScreen.levelFailed);
  if (story.movesBeforePopUp == 1) {
    EXPECT_EQ(gameScreen.LastPopUp(), "MateAfterGameOver") << "a game that has ended has no reply to wait for";
    EXPECT_FALSE(game->isPlaying);
    EXPECT_EQ(failedAfterMoves, std::vector<int>{1}) << "the failing move counts";
    return;
  }
  EXPECT_EQ(gameScreen.LastPopUp(), "MateInGame") << "the reply comes first";
  Frames(1);
  EXPECT_EQ(game->gameMoves.size(), story.movesBeforePopUp);
  EXPECT_EQ(gameScreen.LastPopUp(), "MateAfterGameOver");
  EXPECT_EQ(gameScreen.LastMessage(), "Checkmate\nFailed");
  EXPECT_EQ(failedAfterMoves, std::vector<int>{1});
}

// a1a2 leaves the game running, so the reply makes two moves. f1f7 and f3e5 end it without mate,
// so the count stays at one and the pop-up does not wait for a frame.
INSTANTIATE_TEST_SUITE_P(MateInOne, FinalMove,
                         testing::Values(FinalMoveCase{0, "a1a8", true, 1}, FinalMoveCase{0, "b1b8", true, 1},
                                         FinalMoveCase{0, "a1a2", false, 2}, FinalMoveCase{1, "f1f7", false, 1},
                                         FinalMoveCase{4, "f3e5", false, 1}));

// Mate in 2 from the catalogue: the squares of each solver move must be the stored ones, the
// promotion piece need not be; the final move must still mate.
struct MateInTwoCase {
  const char* story;
  int level;
  const char* firstMove;
  const char* finalMove;
  // The index handed to SelectPromotion, where 3 gives a knight.
  int promotionChoice;  // -1: not a promotion
  const char* failure;  // "" when solved
};

class MateInTwo : public GameStory, public testing::WithParamInterface<MateInTwoCase> {};

TEST_P(MateInTwo, JudgesTheFinalMoveBySquaresAndByMate) {
  const MateInTwoCase& story = GetParam();
  StartPuzzle(1, story.level);
  Play(story.firstMove);
  Frames(1);
  ASSERT_EQ(game->gameMoves.size(), 2u) << "the stored reply";
  Play(story.finalMove);
  // Playing the pawn move only opens the panel. The move is made and judged once a piece is
  // chosen.
  if (story.promotionChoice >= 0) game->SelectPromotion(story.promotionChoice);
  const std::string failure = story.failure;
  if (failure.empty()) {
    EXPECT_TRUE(gameScreen.levelCompleted);
    return;
  }
  EXPECT_TRUE(gameScreen.levelFailed);
  Frames(2);
  EXPECT_EQ(gameScreen.LastPopUp(), "MateAfterGameOver");
  EXPECT_EQ(gameScreen.LastMessage(), failure);
  // Only a move that passed the comparison is answered, by search, before the pop-up.
  EXPECT_EQ(game->gameMoves.size(), failure == "Checkmate\nFailed" ? 4u : 3u);
}

// b1b8 mates too, yet is wrong because its squares differ from the stored a1a8. The promotion
// cases all go from c7 to c8, so they pass the square comparison and only the chosen piece
// decides.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, MateInTwo,
    testing::Values(MateInTwoCase{"stored mate", 2, "h1g2", "a1a8", -1, ""},
                    MateInTwoCase{"alternative mate on other squares", 2, "h1g2", "b1b8", -1, "InCorrect\nMove"},
                    MateInTwoCase{"stored promotion", 1, "h2h3", "c7c8q", 0, ""},
                    MateInTwoCase{"mating promotion to another piece", 1, "h2h3", "c7c8q", 1, ""},
                    MateInTwoCase{"promotion to a piece that does not mate", 1, "h2h3", "c7c8q", 3,
                                  "Checkmate\nFailed"}),
    StoryName<MateInTwoCase>);

TEST_F(PuzzlePlay, PlayingThroughAGroupReachesItsLastLevelThenGoesHome) {
  // Starts the level anew and plays its stored line, indexed by level. The ASSERT returns from the
  // lambda only, so the story goes on after a failure here.
  const auto solve = [&](int level) {
    StartPuzzle(1, level);
    const char* lines[][2] = {{"b1b7", "a6a8"}, {"h2h3", "c7c8q"}, {"h1g2", "a1a8"}};
    Play(lines[level][0]);
    Frames(1);
    Play(lines[level][1]);
    if (level == 1) game->SelectPromotion(0);
    ASSERT_TRUE(gameScreen.levelCompleted);
  };
  // Set by hand so that level 1 is the newest open one. Only a win on the newest level opens
  // another, as the later win on level 0 shows.
  game->mateSaveData[1].activeLevels = 2;

  solve(1);  // the second-to-last level opens the last one and starts it
  EXPECT_EQ(game->currentSelectedLevel, 2);
  EXPECT_EQ(game->mateSaveData[1].activeLevels, 3);
  // An unchanged number of shown screens proves that the game did not go home, which it does after
  // the last level.
  const size_t shownBefore = screens.shown.size();
  game->NextLevel();
  Seconds(0.4f);
  EXPECT_EQ(screens.shown.size(), shownBefore);
  EXPECT_EQ(game->currentSelectedLevel, 2);
  EXPECT_FALSE(gameScreen.levelCompleted);
  Play("h1g2");  // the last level's first stored move: it was loaded, not only unlocked
  EXPECT_FALSE(gameScreen.levelFailed);

  solve(2);  // the last level stays the current one, keeps its stars, and the game goes home
  EXPECT_EQ(game->currentSelectedLevel, 2);
  EXPECT_EQ(game->mateSaveData[1].activeLevels, 3);
  EXPECT_EQ(game->mateSaveData[1].levelsData[2].stars, 3);
  game->NextLevel();
  Seconds(0.4f);
  EXPECT_EQ(screens.shown.back(), "main");

  solve(0);  // an older level opens nothing new and moves on to the next one
  EXPECT_EQ(game->mateSaveData[1].activeLevels, 3);
  game->NextLevel();
  Seconds(0.4f);
  EXPECT_EQ(analytics.events.back(), "started 1 1 0");
}

TEST_F(PuzzlePlay, ReplayRestartsTheLevelJustWonInsteadOfMovingOn) {
  std::vector<std::pair<int, int>> retries;
  game->OnGameRetry.Add([&](int group, int level) { retries.emplace_back(group, level); });
  StartPuzzle(1, 0);
  Play("b1b7");
  Frames(1);
  Play("a6a8");
  // The win has already selected level 1, so the replay has to step back to 0 before it restarts.
  // It is reported as a retry of group 1, level 0, but leaves the retry count at zero.
  game->OnReplayPressed();
  EXPECT_EQ(game->currentSelectedLevel, 0);
  EXPECT_EQ(retries, (std::vector<std::pair<int, int>>{{1, 0}}));
  EXPECT_EQ(game->retryCount, 0);
  Seconds(2.0f);
  EXPECT_EQ(fader.fades, 0) << "the move on to the next level was dropped";
  // The first 19 characters reach as far as the rook on b1, enough to recognise the starting
  // position of level 0.
  EXPECT_EQ(Fen().substr(0, 19), "8/4k3/R7/8/8/8/8/1R");
  Play("b1b7");
  Frames(1);
  EXPECT_NE(game->gameMoves.back(), Move(52, 60, 0)) << "a solved level meets another of its defences";
  Play("a6a8");
  EXPECT_EQ(game->currentSelectedLevel, 1);

  // A challenge won next has not advanced the level, so its replay leaves the level alone.
  daily.challenges = {{0, "1,6k1/5ppp/8/8/8/8/8/RR5K w - - 0 1"}};
  game->startDailyChallenge(0);
  Play("a1a8");
  game->OnReplayPressed();
  // Group -1 stands for the challenge, and the level is still the 1 selected by the puzzle won
  // before it. Stepping back here as after a puzzle win would give 0.
  EXPECT_EQ(retries.back(), std::make_pair(-1, 1));
}

// The record of attempts hears of each attempt once, as it ends: a failure after its pop-up, a win
// at the mate, a challenge as group -1, the solution shown on the solver's turn and the mate played
// after it as failures; an attempt left by a retry before its end is none.
TEST_F(PuzzlePlay, EachEndedAttemptIsToldOnceWithItsVerdict) {
  // Keeps only the group, level and verdict of an attempt, in the order they are told, so the
  // whole story can be compared as one list.
  struct Told final : PuzzleAttempts {
    void AttemptEnded(const EndedAttempt& attempt) override {
      attempts.push_back({attempt.group, attempt.level, attempt.won});
    }
    std::vector<std::tuple<int, int, bool>> attempts;
  } told;
  game->attempts = &told;
  StartPuzzle(1, 0);
  Play("b1b7");
  Frames(1);
  game->OnRetryPressed();
  EXPECT_TRUE(told.attempts.empty()) << "a retry before the end ends no attempt";
  Play("a6a7");
  EXPECT_TRUE(told.attempts.empty()) << "told after the failure's pop-up";
  Frames(30);
  game->OnRetryPressed();
  Play("b1b7");
  Frames(1);
  Play("a6a8");
  daily.challenges = {{0, "1,6k1/5ppp/8/8/8/8/8/RR5K w - - 0 1"}};
  game->startDailyChallenge(0);
  Play("a1a8");
  StartPuzzle(1, 0);
  Play("b1b7");
  Frames(1);
  // Showing the solution ends this attempt as a failure. Going on from the same position starts
  // another, and its mate counts as a failure as well.
  game->OnShowSolutionPressed();
  game->OnRetryFromHerePressed();
  Play("a6a8");
  // In order: the wrong a6a7, the win after the retry, the challenge, the solution shown, and the
  // mate played after it.
  EXPECT_EQ(told.attempts, (std::vector<std::tuple<int, int, bool>>{
                               {1, 0, false}, {1, 0, true}, {-1, 0, true}, {1, 0, false}, {1, 0, false}}));
  // The game belongs to the fixture and outlives this local listener, so the pointer is cleared
  // before the listener goes.
  game->attempts = nullptr;
}

TEST_F(PuzzlePlay, StartingAnotherGameDropsThePendingNextLevel) {
  StartPuzzle(0, 0);
  Play("a1a8");
  daily.challenges = {{0, "1,6k1/5ppp/8/8/8/8/8/RR5K w - - 0 1"}};
  game->startDailyChallenge(0);
  Seconds(2.0f);
  EXPECT_EQ(game->currentSelectedGame, Game_ID::Daily_Challenge);
  EXPECT_EQ(fader.fades, 0);
  EXPECT_EQ(std::count(analytics.events.begin(), analytics.events.end(), "started 0 0 0"), 1);
  // The level comes before the group in these events, so this would be level 1 of group 0, the one
  // after the level just won.
  EXPECT_EQ(std::count(analytics.events.begin(), analytics.events.end(), "started 1 0 0"), 0)
      << "no puzzle was loaded over the challenge";
}

TEST_F(PuzzlePlay, LeavingAFailureForFreePlayKeepsTheFreeGameRunning) {
  StartPuzzle(0, 0);
  // The game is switched before a frame has passed, so the reply and the failure pop-up are both
  // still pending at that point.
  Play("a1a2");  // fails once the defender has replied
  game->setGame(Game_ID::Normal_Play);
  game->SetMode(Modes::Player_Vs_Ai);
  game->setColor(0);
  Play("e2e4");
  // Enough frames for a failure left over from the puzzle to run its course and stop the free
  // game.
  Frames(2);
  EXPECT_TRUE(game->isPlaying) << "the puzzle's failure sequence did not follow into the free game";
  EXPECT_EQ(gameScreen.LastMessage(), "");
}

TEST_F(PuzzlePlay, PromotionWaitsForThePieceChosenOnThePanel) {
  StartPuzzle(0, 2);
  // The q in the move does not settle the piece: the choice made on the panel below does. Until
  // then play is halted and no move is recorded.
  Play("c7c8q");
  EXPECT_TRUE(gameScreen.promotionOpen);
  EXPECT_TRUE(gameScreen.promotionShowsWhite);
  EXPECT_FALSE(game->isPlaying);
  EXPECT_TRUE(game->gameMoves.empty());

  game->SelectPromotion(3);  // a knight does not mate
  EXPECT_FALSE(gameScreen.promotionOpen);
  // 50 is c7 and 58 is c8, and the flag carries the chosen piece.
  EXPECT_EQ(game->gameMoves.back(), Move(50, 58, Move::Flag::PromoteToKnight));
  EXPECT_TRUE(gameScreen.levelFailed);

  game->OnRetryPressed();
  Play("c7c8q");
  game->SelectPromotion(0);
  EXPECT_TRUE(gameScreen.levelCompleted);
}

TEST_F(PuzzlePlay, BlackToMoveTurnsTheBoard) {
  StartPuzzle(0, 3);
  EXPECT_EQ(boardView.whiteAtBottom, false);
  EXPECT_EQ(gameScreen.whatToMove, "Black to Move");
  Play("a8a1");
  EXPECT_TRUE(gameScreen.levelCompleted);
}

TEST_F(PuzzlePlay, SkippingTheLastLevelFadesBackToTheMainScreen) {
  StartPuzzle(1, 2);
  game->SkipLevel();
  EXPECT_EQ(game->currentSelectedLevel, 2);
  // The level was started directly, without being opened first, and skipping it adds nothing to
  // the open count since no level follows.
  EXPECT_EQ(game->mateSaveData[1].activeLevels, 1);
  EXPECT_EQ(fader.fades, 1);
  Seconds(0.35f);
  EXPECT_EQ(screens.shown.back(), "main");
}

TEST_F(PuzzlePlay, SkippingOpensTheNextLevel) {
  StartPuzzle(1, 0);
  game->SkipLevel();
  // The next level is opened by the skip itself, while the selection and the start event are
  // checked only after the fade.
  EXPECT_EQ(game->mateSaveData[1].activeLevels, 2);
  Seconds(0.35f);
  EXPECT_EQ(game->currentSelectedLevel, 1);
  EXPECT_EQ(analytics.events.back(), "started 1 1 0");
}

TEST_F(PuzzlePlay, RatingScreenIsOfferedEveryFewLevelsUntilRated) {
  // Has to be set before the build for the new game to take it up. With 2, level 1 passes without
  // the offer and level 2 brings it.
  rateEvery = 2;
  Build();
  StartPuzzle(0, 1);
  EXPECT_TRUE(screens.shown.empty());
  StartPuzzle(0, 2);
  EXPECT_EQ(screens.shown, std::vector<std::string>{"rate_us"});
  preferences.SetInt("Rated", 1);
  // The same level that brought the offer before, so the stored rating is the only thing that can
  // hold it back.
  StartPuzzle(0, 2);
  EXPECT_EQ(screens.shown.size(), 1u);
}

TEST_F(PuzzlePlay, AChallengeHasNoNextLevelToSkipTo) {
  daily.challenges = {{0, "1,6k1/5ppp/8/8/8/8/8/RR5K w - - 0 1"}};
  game->startDailyChallenge(0);
  game->SkipLevel();
  game->NextLevel();
  Seconds(0.5f);
  EXPECT_EQ(fader.fades, 0);
  EXPECT_EQ(game->currentSelectedGame, Game_ID::Daily_Challenge);
}

TEST_F(PuzzlePlay, DailyChallengeComparesWholeMovesAndTheDefenderPlaysItsStoredReply) {
  // A challenge line begins with the number of solver moves, which a catalogue line lacks. The
  // second record also carries its moves: b1b7, a6a8, and the reply 52,60,0, which is e7 to e8.
  daily.challenges = {{0, "1,6k1/5ppp/8/8/8/8/8/RR5K w - - 0 1"},
                      {1, "2,8/4k3/R7/8/8/8/8/1R5K w - - 0 1,1,49,0,40,56,0,52,60,0"}};
  game->startDailyChallenge(1);
  // -1 marks that no catalogue group is being played, which keeps group progress out of the
  // challenge.
  EXPECT_EQ(game->currentSelectedMate, -1);
  EXPECT_EQ(gameScreen.title, "Mate in 2");
  Play("b1b7");
  Frames(1);
  ASSERT_EQ(game->gameMoves.size(), 2u);
  EXPECT_EQ(game->gameMoves.back(), Move(52, 60, 0));
  Play("a6a8");
  EXPECT_TRUE(gameScreen.levelCompleted);
  EXPECT_EQ(daily.completed, std::vector<int>{1});
  EXPECT_EQ(analytics.events.back(), "challengeComplete 1 0 0");
}

// The interstitial cadence by group: shown above a threshold, else requested at some counts, and
// the count goes up whenever nothing was shown.
struct AdvertCase {
  int group;
  int count;
  bool shown;
  bool requested;
};

class Interstitials : public GameStory, public testing::WithParamInterface<AdvertCase> {};

TEST_P(Interstitials, FollowTheCountOfTheGroup) {
  const AdvertCase& story = GetParam();
  preferences.SetInt("Interstitial Show Count", story.count);
  // Set directly, because the cadence depends on the selected group alone and needs no puzzle in
  // play.
  game->currentSelectedMate = story.group;
  game->ShowAds();
  EXPECT_EQ(adverts.interstitialsShown, story.shown ? 1 : 0);
  EXPECT_EQ(adverts.interstitialRequests, story.requested ? 1 : 0);
  // Showing an advert leaves the count where it was at this point. Otherwise it rises by one,
  // whether or not an advert was requested.
  EXPECT_EQ(preferences.GetInt("Interstitial Show Count", 1), story.shown ? story.count : story.count + 1);
}

// Group 0 requests at 1, does neither at 2 and shows at 3, so two rounds without an advert lead
// from the request to the showing. Group 3 requests at 0 and shows as early as 1.
INSTANTIATE_TEST_SUITE_P(ByGroup, Interstitials,
                         testing::Values(AdvertCase{0, 3, true, false}, AdvertCase{0, 2, false, false},
                                         AdvertCase{0, 1, false, true}, AdvertCase{1, 2, true, false},
                                         AdvertCase{2, 1, false, false}, AdvertCase{2, 0, false, true},
                                         AdvertCase{3, 1, true, false}, AdvertCase{3, 0, false, true}));

TEST_F(PuzzlePlay, TheAdvertFollowsTwoSecondsAfterAWin) {
  // Above the 3 at which group 0 already shows an advert, so the count cannot hold it back and
  // only the delay is measured. The steps check 1.9 s and then 2.1 s, either side of two seconds.
  preferences.SetInt("Interstitial Show Count", 5);
  StartPuzzle(0, 0);
  Play("a1a8");
  Seconds(1.9f);
  EXPECT_EQ(adverts.interstitialsShown, 0);
  Seconds(0.2f);
  EXPECT_EQ(adverts.interstitialsShown, 1);
}

}  // namespace
}  // namespace Chess::Game
