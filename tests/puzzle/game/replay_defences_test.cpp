// A solved level played again: the defender answers the key with the defences the player has not
// yet met, proven by the mate solver, and any move that still mates is right against them.
#include <set>

#include "platform/storage/save_store.h"
#include "puzzle/game/game_story.h"

namespace Chess::Game {
namespace {

// Level 201 (1.Rb7+): the king's three squares, e8 (stored), d8 and f8, each hold out to 2.Ra8#.
constexpr Move storedAnswer201{52, 60, 0};

class ReplayDefences : public GameStory {
 protected:
  // Plays the key of level 201 and returns the defender's answer.
  Move AnswerToTheKeyOf201() {
    Play("b1b7");
    Frames(1);
    return game->gameMoves.back();
  }
  void Win201() {
    AnswerToTheKeyOf201();
    Play("a6a8");
  }
  // Level 203 won on its stored line, then its key played again: the defender's answer.
  Move WinThenReplayTheKeyOf203() {
    StartPuzzle(1, 2);
    Play("h1g2");
    Frames(1);
    Play("a1a8");
    EXPECT_TRUE(gameScreen.levelCompleted);
    game->OnReplayPressed();
    Play("h1g2");
    Frames(1);
    return game->gameMoves.back();
  }
  // c5 or Kh8: a main defence of level 203 other than the stored c6.
  static testing::AssertionResult IsUnmetDefenceOf203(Move answer) {
    if (answer == Move(50, 34, Move::Flag::PawnTwoForward) || answer == Move(62, 63, 0))
      return testing::AssertionSuccess();
    return testing::AssertionFailure() << answer.Name() << " is not c5 or Kh8";
  }
  std::vector<std::int32_t> Met(int group, int level) const {
    return game->mateSaveData[group].levelsData[level].defencesMet;
  }
};

TEST_F(ReplayDefences, EachReplayMeetsADefenceNotYetMetUntilTheLevelIsMastered) {
  StartPuzzle(1, 0);
  EXPECT_EQ(AnswerToTheKeyOf201(), storedAnswer201) << "the first attempt meets the stored defence";
  Play("a6a8");
  ASSERT_TRUE(gameScreen.levelCompleted);
  EXPECT_EQ(Met(1, 0), (std::vector<std::int32_t>{storedAnswer201.Value()}));
  EXPECT_FALSE(game->IsLevelMastered(1, 0));

  std::set<std::uint16_t> answers{storedAnswer201.Value()};
  for (int replay = 1; replay <= 2; replay++) {
    SCOPED_TRACE("replay " + std::to_string(replay));
    EXPECT_FALSE(game->IsLevelMastered(1, 0));
    game->OnReplayPressed();
    const Move answer = AnswerToTheKeyOf201();
    EXPECT_TRUE(answers.insert(answer.Value()).second) << "met again: " << answer.Name();
    Play("a6a8");
    EXPECT_TRUE(gameScreen.levelCompleted);
    EXPECT_EQ(Met(1, 0).size(), answers.size());
  }
  EXPECT_EQ(answers, (std::set<std::uint16_t>{Move(52, 59, 0).Value(), Move(52, 60, 0).Value(),
                                              Move(52, 61, 0).Value()}));
  EXPECT_TRUE(game->IsLevelMastered(1, 0));
  EXPECT_FALSE(game->IsLevelMastered(1, 1));

  // Every main defence met: the longest again, one other than the stored if there is one.
  game->OnReplayPressed();
  EXPECT_NE(AnswerToTheKeyOf201(), storedAnswer201);

  Build();  // the mark and the defences met survive a restart
  EXPECT_TRUE(game->IsLevelMastered(1, 0));
  EXPECT_EQ(Met(1, 0).size(), 3u);
}

// Level 203 (1.Kg2): c6 (stored), c5 and Kh8 hold out to 2.Ra8# or 2.Rb8#; Kf8 and the pawn moves
// on the king's side make room for it and escape, so the solver never chooses them.
struct AgainstAnotherDefence {
  const char* story;
  const char* move;
  bool solved;
  const char* message;
};

void PrintTo(const AgainstAnotherDefence& c, std::ostream* out) { *out << c.story; }

class AgainstAnotherDefenceCases : public ReplayDefences, public testing::WithParamInterface<AgainstAnotherDefence> {};

TEST_P(AgainstAnotherDefenceCases, AnyMoveThatStillMatesIsRight) {
  const AgainstAnotherDefence& c = GetParam();
  ASSERT_TRUE(IsUnmetDefenceOf203(WinThenReplayTheKeyOf203()));
  Play(c.move);
  Frames(2);
  EXPECT_EQ(gameScreen.levelCompleted, c.solved);
  EXPECT_EQ(gameScreen.levelFailed, !c.solved);
  if (!c.solved) {
    Seconds(1.0f);
    EXPECT_EQ(gameScreen.LastMessage(), c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(Level203, AgainstAnotherDefenceCases,
                         testing::Values(AgainstAnotherDefence{"the stored mate", "a1a8", true, ""},
                                         AgainstAnotherDefence{"another mate", "b1b8", true, ""},
                                         AgainstAnotherDefence{"a check that does not mate", "a1a7", false,
                                                               "InCorrect\nMove"}),
                         StoryName<AgainstAnotherDefence>);

TEST_F(ReplayDefences, ARetryFromTheMistakeStillJudgesAgainstTheDefenceOnTheBoard) {
  const Move answer = WinThenReplayTheKeyOf203();
  ASSERT_TRUE(IsUnmetDefenceOf203(answer));
  Play("a1a7");
  Seconds(1.0f);
  ASSERT_TRUE(gameScreen.levelFailed);

  game->OnRetryFromHerePressed();
  EXPECT_EQ(game->gameMoves.back(), answer);
  Play("b1b8");  // not the stored mate, but a mate against this answer
  EXPECT_TRUE(gameScreen.levelCompleted);
}

TEST_F(ReplayDefences, TheFirstAttemptAndChallengesKeepTheStoredLine) {
  // Unsolved, a retried level meets the stored defence, and another mate is wrong there.
  StartPuzzle(1, 2);
  Play("h1g2");
  Frames(1);
  EXPECT_EQ(game->gameMoves.back(), Move(50, 42, 0));
  Play("b1b8");
  EXPECT_TRUE(gameScreen.levelFailed);
  game->OnRetryPressed();
  Play("h1g2");
  Frames(1);
  EXPECT_EQ(game->gameMoves.back(), Move(50, 42, 0));

  // A challenge holding a solved level's record meets its stored defence on every attempt.
  StartPuzzle(1, 0);
  Win201();
  daily.challenges = {{1, game->settings.levelData.mates[1].levels[0]}};
  for (int attempt = 0; attempt < 2; attempt++) {
    game->startDailyChallenge(0);
    EXPECT_EQ(AnswerToTheKeyOf201(), storedAnswer201);
    Play("a6a8");
    EXPECT_TRUE(gameScreen.levelCompleted);
  }
  EXPECT_EQ(Met(1, 0).size(), 1u) << "a challenge records no defence of the level";
}

TEST_F(ReplayDefences, AHintPastTheStoredLineShowsAProvenMate) {
  game->settings.DebugMode = true;  // hints cost nothing
  ASSERT_TRUE(IsUnmetDefenceOf203(WinThenReplayTheKeyOf203()));
  game->OnHintPressed();
  const Move hint = game->hintMove;
  EXPECT_TRUE(hint == Move(0, 56, 0) || hint == Move(1, 57, 0)) << hint.Name();
}

// Saves written before the defences were kept hold no such elements: they read as none met.
TEST_F(ReplayDefences, AnOlderSaveReadsAsNoDefenceMet) {
  game.reset();
  {
    Platform::SaveStore store("SAVE_FILE_KEY", saves);
    store.Add("MATE_DATA_KEY ", std::string(R"(<?xml version="1.0" encoding="utf-16"?>
<ArrayOfMateSaveDate>
  <MateSaveDate>
    <levelsData><LevelSaveData><isBookMarked>false</isBookMarked><stars>3</stars></LevelSaveData></levelsData>
    <bookmarkedList />
    <activeLevels>2</activeLevels>
  </MateSaveDate>
  <MateSaveDate>
    <levelsData><LevelSaveData><isBookMarked>true</isBookMarked><stars>2</stars></LevelSaveData></levelsData>
    <bookmarkedList><int>0</int></bookmarkedList>
    <activeLevels>1</activeLevels>
  </MateSaveDate>
</ArrayOfMateSaveDate>)"));
    ASSERT_TRUE(store.Save());
  }
  Build();
  EXPECT_EQ(game->StarsOf(0, 0), 3);
  EXPECT_EQ(game->StarsOf(1, 0), 2);
  EXPECT_TRUE(game->isLevelBookMarked(1, 0));
  EXPECT_TRUE(Met(1, 0).empty());
  EXPECT_FALSE(game->IsLevelMastered(1, 0));
  // Solved before, so it is a replay: the first defence met is not the stored one.
  StartPuzzle(1, 0);
  EXPECT_NE(AnswerToTheKeyOf201(), storedAnswer201);
}

}  // namespace
}  // namespace Chess::Game
