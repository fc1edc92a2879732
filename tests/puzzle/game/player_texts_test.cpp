/*
 * Compares the verdicts, failure messages and panel titles with literal strings. Two tables drive
 * most of it: one opens a free game, plays named moves and then an optional king walk before
 * reading the last message and its colour; the other stops at different stages of opening a game
 * and reads the top panel. Both hand their case's story to the shared name generator, so each
 * story must be unique within its table and use only letters, digits and spaces.
 */
#include <set>

#include "puzzle/game/game_story.h"

// Every text the game controller puts in front of the player, letter for letter: the odd
// spellings and capitals ("Repetion", "InCorrect", "CheckMate" beside "Checkmate", "AI" beside
// "Ai") are the game's own and must not be tidied.

namespace Chess::Game {
namespace {

class PlayerTexts : public GameStory {
 protected:
  // Bare kings walk to a position not seen before on every ply, so neither repetition nor
  // material ends the game before the fifty-move rule does.
  void WalkKingsWithoutRepeating(int plies) {
    // Holds the Zobrist key of each position reached, the starting one included, so the kings
    // cannot step back into it.
    std::set<uint64_t> seen;
    Board lookahead;
    lookahead.LoadPosition(Fen());
    seen.insert(lookahead.ZobristKey);
    for (int ply = 0; ply < plies; ply++) {
      // Human().Play moves on the controller's board only, so the lookahead is reloaded from it
      // before each ply.
      lookahead.LoadPosition(Fen());
      MoveGenerator generator;
      Move chosen = Move::InvalidMove();
      for (const Move move : generator.GenerateMoves(lookahead)) {
        lookahead.MakeMove(move);
        // Inserting tests and records in one step. Nothing is recorded by mistake: a stale key was
        // already there, and the first fresh one belongs to the move that is played.
        const bool fresh = seen.insert(lookahead.ZobristKey).second;
        lookahead.UnmakeMove(move);
        if (fresh) {
          chosen = move;
          break;
        }
      }
      // An ASSERT returns from this helper only, so the calling test still goes on to its own
      // checks.
      ASSERT_FALSE(chosen.IsInvalid()) << "every king move repeats a position at ply " << ply;
      // Human() is looked up on every ply because the two sides take turns.
      Human().Play(chosen);
    }
  }
};

struct FreePlayVerdict {
  const char* story;
  Modes mode;
  const char* fen;
  // Squares in long algebraic form, as Play expects; empty when the position is already decided or
  // the computer moves first.
  std::vector<const char*> moves;
  int kingWalkPlies;  // then this many quiet king moves
  const char* text;
  bool positive;  // shown in the positive colour, else the negative one

  // GoogleTest finds this by argument lookup and prints the story instead of the raw bytes of the
  // struct.
  friend void PrintTo(const FreePlayVerdict& verdict, std::ostream* os) { *os << verdict.story; }
};

class FreePlayVerdictText : public PlayerTexts, public testing::WithParamInterface<FreePlayVerdict> {};

TEST_P(FreePlayVerdictText, IsShownExactlyInItsColour) {
  const FreePlayVerdict& verdict = GetParam();
  StartFreeGame(verdict.mode, verdict.fen);
  for (const char* move : verdict.moves) Play(move);
  WalkKingsWithoutRepeating(verdict.kingWalkPlies);
  // In the case the computer wins, no move is played for it above: its mate, ...Ra1, comes while
  // these frames run.
  Frames(2);
  // Calling back() on an empty vector is undefined, so the test must stop here if nothing was
  // shown.
  ASSERT_FALSE(gameScreen.messages.empty());
  EXPECT_EQ(gameScreen.messages.back().second, verdict.text);
  EXPECT_EQ(gameScreen.messages.back().first,
            verdict.positive ? gameScreen.positiveColor() : gameScreen.negativeColor());
}

// A case stores plain C strings, so this relies on startFen viewing a whole null-terminated
// literal.
constexpr const char* startFen = FenUtility::startFen.data();
constexpr const char* bareKings = "7k/8/8/8/8/8/8/K7 w - - 0 1";

// Against the computer the text says whether the person won or lost; between two people it names
// the winner. Only a loss to the computer takes the negative colour, and draws count as positive.
// The king walk starts from a halfmove clock of 0, so 100 plies reach the fifty-move limit.
INSTANTIATE_TEST_SUITE_P(
    Results, FreePlayVerdictText,
    testing::Values(
        FreePlayVerdict{"the person mates the computer", Modes::Player_Vs_Ai, "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1",
                        {"a1a8"}, 0, "CheckMate\nWin", true},
        FreePlayVerdict{"the computer mates", Modes::Player_Vs_Ai, "6k1/8/8/8/8/8/r4PPP/6K1 b - - 0 1", {}, 0,
                        "CheckMate\nLoss", false},
        FreePlayVerdict{"White is mated", Modes::Player_Vs_Player, "4k3/8/8/8/8/8/5PPP/3r2K1 w - - 0 1", {}, 0,
                        "Black Player\nWin", true},
        FreePlayVerdict{"Black is mated", Modes::Player_Vs_Player, "6rk/5Npp/8/8/8/8/8/4K3 b - - 0 1", {}, 0,
                        "White Player\nWin", true},
        FreePlayVerdict{"stalemate", Modes::Player_Vs_Player, "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", {}, 0,
                        "Draw\nStalemate", true},
        FreePlayVerdict{"third occurrence",
                        Modes::Player_Vs_Player,
                        startFen,
                        {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8", "g1f3"},
                        0,
                        "Draw\n3-fold Repetion",
                        true},
        FreePlayVerdict{"a hundred quiet plies", Modes::Player_Vs_Player, bareKings, {}, 100, "Draw\n50 Move Rule",
                        true},
        FreePlayVerdict{"a lone knight", Modes::Player_Vs_Player, "4k3/8/8/8/8/8/3N4/4K3 w - - 0 1", {}, 0,
                        "Draw\nInsufficient material", true}),
    StoryName<FreePlayVerdict>);

TEST_F(PlayerTexts, PuzzleFailuresNameTheirCause) {
  StartPuzzle(1, 0);
  // The stored triple 1,49,0 means b1 to b7, so this legal rook move fails although the puzzle has
  // a second move to come.
  Play("a6a7");  // not the stored first move
  Frames(1);
  EXPECT_EQ(gameScreen.LastMessage(), "InCorrect\nMove");

  StartPuzzle(0, 0);
  // One move is all a mate in one allows. The defender still replies before the attempt fails,
  // hence two frames rather than one.
  Play("a1a2");  // the final move does not mate
  Frames(2);
  EXPECT_EQ(gameScreen.LastMessage(), "Checkmate\nFailed");
}

// The game screen's top panel: the side-to-move line and the title.
enum class Opening { ModeChosen, ColourChosen, FreeGameRestarted, Puzzle };

struct PanelCase {
  const char* story;
  Opening opening;
  Modes mode;
  int group, level;  // of a puzzle
  // Empty for free games, which show no side to move; a puzzle takes it from its FEN.
  std::optional<std::string> whatToMove;
  const char* title;

  friend void PrintTo(const PanelCase& panel, std::ostream* os) { *os << panel.story; }
};

class PanelText : public PlayerTexts, public testing::WithParamInterface<PanelCase> {};

TEST_P(PanelText, NamesTheGame) {
  const PanelCase& panel = GetParam();
  if (panel.opening == Opening::Puzzle) {
    StartPuzzle(panel.group, panel.level);
  } else {
    game->setGame(Game_ID::Normal_Play);
    game->SetMode(panel.mode);
    // Each opening goes one step further than the one before: mode, then colour, then restart.
    // Choosing the colour changes the title from "AI" to "Ai", and the restart must keep that.
    if (panel.opening != Opening::ModeChosen) game->setColor(0);
    if (panel.opening == Opening::FreeGameRestarted) game->StartGame();
  }
  EXPECT_EQ(gameScreen.whatToMove, panel.whatToMove);
  EXPECT_EQ(gameScreen.title, panel.title);
}

// Groups count from 0, so group 0 is "Mate in 1"; its level 3 is the catalogue line with Black to
// move.
INSTANTIATE_TEST_SUITE_P(
    Openings, PanelText,
    testing::Values(
        PanelCase{"against the computer chosen", Opening::ModeChosen, Modes::Player_Vs_Ai, 0, 0, {}, "Player vs AI"},
        PanelCase{"two people chosen", Opening::ModeChosen, Modes::Player_Vs_Player, 0, 0, {}, "Player vs Player"},
        PanelCase{"colour chosen", Opening::ColourChosen, Modes::Player_Vs_Ai, 0, 0, {}, "Player vs Ai"},
        PanelCase{"computer game restarted", Opening::FreeGameRestarted, Modes::Player_Vs_Ai, 0, 0, {},
                  "Player vs Ai"},
        PanelCase{"mate in one for Black", Opening::Puzzle, Modes::Player_Vs_Ai, 0, 3, "Black to Move", "Mate in 1"},
        PanelCase{"mate in two for White", Opening::Puzzle, Modes::Player_Vs_Ai, 1, 0, "White to Move", "Mate in 2"}),
    StoryName<PanelCase>);

}  // namespace
}  // namespace Chess::Game
