/*
 * Checks how wrong first moves of a mate in 2 are picked, refuted and written out. TryCandidates
 * puts moves in order, ProveTries keeps those it can pair with a refuting defence, and TryText
 * writes each pair in problem notation. WorkOutTries is then tested as the whole path from a
 * question to the key's line and the list of tries. Positions travel as FEN strings and moves as
 * long algebraic names, and boards are rebuilt from them where needed.
 */
#include "puzzle/tries/try_proof.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chess/fen_utility.h"
#include "chess/long_algebraic.h"
#include "chess/move_generator.h"
#include "engine/mate_solver.h"
#include "puzzle/tries/level_tries.h"
#include "puzzle/tries/try_notation.h"

namespace Chess::Game {
namespace {

// The second shipped mate in 2 (1.Rxg7+! Kxh5 2.Rg5#), and the same problem with the colours
// changed and the board turned over, Black to play.
constexpr const char* kWhiteFirst = "8/p1R3p1/4p1kn/3p3N/3Pr2P/6P1/PP3K2/8 w - - 0 1";
// Files stay and rank r becomes 9 - r, so a move of one position translates to the other: h5f4
// here is h4f5, and the key c7g7 is c2g2.
constexpr const char* kBlackFirst = "8/pp3k2/6p1/3pR2p/3P3n/4P1KN/P1r3P1/8 b - - 0 1";
// A quiet key, 1.Rb7!, threatening 2.Rb8#.
constexpr const char* kQuietKey = "k7/P1R5/bKP5/8/8/8/8/8 w - - 0 1";

Board At(const std::string& fen) {
  Board board;
  board.LoadPosition(fen);
  return board;
}

// Searching the generated moves gives the move the flags it needs and proves it legal. A mistyped
// name throws instead of passing an invalid move on to the test.
Move Named(const std::string& fen, const std::string& uci) {
  Board board = At(fen);
  MoveGenerator generator;
  for (const Move move : generator.GenerateMoves(board))
    if (ToLongAlgebraic(move) == uci) return move;
  throw std::logic_error("no legal move " + uci);
}

std::vector<std::string> Names(const std::vector<Move>& moves) {
  std::vector<std::string> names;
  for (const Move move : moves) names.push_back(ToLongAlgebraic(move));
  return names;
}

// TryText needs the position before the try, so the board is loaded afresh for each one.
std::vector<std::string> Texts(const std::string& fen, const std::vector<ProvenTry>& tries) {
  std::vector<std::string> texts;
  for (const ProvenTry& proven : tries) texts.push_back(TryText(At(fen), proven.move, proven.refutation));
  return texts;
}

TEST(TryCandidates, TheMostChosenComeFirstThenChecksThenCapturesEachOnce) {
  struct Case {
    std::vector<std::string> chosen;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      // Checks before captures, the capturing check first; pawn captures in the generator's order.
      {{}, {"c7g7", "h5f4", "c7a7", "h5g7"}},
      // A quiet move the player chose leads; a chosen capture moves to the front, once.
      {{"b2b3", "c7a7"}, {"b2b3", "c7a7", "c7g7", "h5f4", "h5g7"}},
      // A chosen move that is not legal here (a stale count) is passed over.
      {{"a1a8"}, {"c7g7", "h5f4", "c7a7", "h5g7"}},
  };
  for (const Case& c : cases) {
    // Named would throw for a1a8, since a1 is empty, so that move is built straight from its
    // square indexes, 0 and 56.
    std::vector<Move> chosen;
    for (const std::string& name : c.chosen)
      chosen.push_back(name == "a1a8" ? Move(0, 56) : Named(kWhiteFirst, name));
    EXPECT_EQ(Names(TryCandidates(At(kWhiteFirst), chosen)), c.expected);
  }
}

TEST(ProveTries, EachTryIsRefutedByADefenceAfterWhichNoMateIsLeftAndNoKeyIsListed) {
  const Board start = At(kWhiteFirst);
  const std::vector<ProvenTry> tries = ProveTries(start, 2, TryCandidates(start, {}), {}, nullptr);
  // Four candidates go in and three tries come out: 1.Rxg7+ is the key, no defence refutes it, and
  // so it is left out. The others keep their candidate order.
  EXPECT_EQ(Texts(kWhiteFirst, tries), (std::vector<std::string>{"1.Nf4+? Rxf4+!", "1.Rxa7? Kxh5!", "1.Nxg7? Rxd4!"}));
  for (const ProvenTry& proven : tries) {
    Board board = start;
    board.MakeMove(proven.move);
    board.MakeMove(proven.refutation);
    MateSolver solver;
    // The try has used one of the two moves, so one is left to mate in. A new solver checks this
    // independently of the one that chose the refutation.
    EXPECT_FALSE(solver.MatesWithin(board, 1)) << ToLongAlgebraic(proven.move);
  }
}

TEST(ProveTries, AtMostTheLimitAndNothingUnprovenOrAfterAStop) {
  const Board start = At(kWhiteFirst);
  const std::vector<Move> candidates = TryCandidates(start, {Named(kWhiteFirst, "b2b3")});
  TryLimits two;
  two.most = 2;
  // The limit counts proven tries, not candidates looked at: the order is b3, Rxg7+, Nf4+, and the
  // key in the middle takes up neither of the two places.
  EXPECT_EQ(Texts(kWhiteFirst, ProveTries(start, 2, candidates, two, nullptr)),
            (std::vector<std::string>{"1.b3? Kxh5!", "1.Nf4+? Rxf4+!"}));
  TryLimits noTime;
  noTime.perTry = std::chrono::milliseconds(0);
  EXPECT_TRUE(ProveTries(start, 2, candidates, noTime, nullptr).empty());
  const std::atomic<bool> stopped{true};
  EXPECT_TRUE(ProveTries(start, 2, candidates, {}, &stopped).empty());
}

TEST(TryNotation, NumbersTheMovesAsProblemistsDoForEitherSideFirst) {
  const auto tried = [](const std::string& fen, const std::string& move, const std::string& reply) {
    const Move first = Named(fen, move);
    Board after = At(fen);
    // The reply is legal only once the first move is made, so it is looked up in the FEN of that
    // later position, while TryText still gets the earlier one.
    after.MakeMove(first);
    return TryText(At(fen), first, Named(FenUtility::CurrentFen(after), reply));
  };
  EXPECT_EQ(tried(kWhiteFirst, "h5f4", "e4f4"), "1.Nf4+? Rxf4+!");
  // With Black to play first, White's reply opens move 2 and carries its own number; above,
  // Black's reply belongs to move 1 and has none.
  EXPECT_EQ(tried(kBlackFirst, "h4f5", "e5f5"), "1...Nf5+? 2.Rxf5+!");
  EXPECT_EQ(KeyText(At(kWhiteFirst), Named(kWhiteFirst, "c7g7")), "1.Rxg7+!");
  EXPECT_EQ(KeyText(At(kBlackFirst), Named(kBlackFirst, "c2g2")), "1...Rxg2+!");
}

TEST(WorkOutTries, TheKeysLineNamesItsKindAndTheThreatOfAQuietKey) {
  const TriesQuestion quiet{kQuietKey, 2, Named(kQuietKey, "c7b7"), {}, {"Quiet key", "Sacrifice"}};
  EXPECT_EQ(WorkOutTries(quiet, {}, nullptr).key, "1.Rb7! Quiet key \u00b7 Sacrifice \u00b7 Threat 2.Rb8#");
  // A checking key threatens nothing.
  const TriesQuestion check{kWhiteFirst, 2, Named(kWhiteFirst, "c7g7"), {}, {"Checking key"}};
  const LevelTriesAnswer answer = WorkOutTries(check, {}, nullptr);
  EXPECT_EQ(answer.key, "1.Rxg7+! Checking key");
  EXPECT_EQ(answer.tries.size(), 3u);
}

}  // namespace
}  // namespace Chess::Game
