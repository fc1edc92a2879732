#include "engine/book/book.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "chess/board.h"
#include "chess/chess_test_support.h"
#include "chess/fen_utility.h"

namespace {

using Chess::Book;
using Chess::Move;
using Chess::SeededRandom;
using ChessTest::Sq;

constexpr uint64_t key = 42;
const Move e2e4(Sq("e2"), Sq("e4"), Move::Flag::PawnTwoForward);
const Move d2d4(Sq("d2"), Sq("d4"), Move::Flag::PawnTwoForward);
const Move g1f3(Sq("g1"), Sq("f3"));

// How often each move comes out of many seeded draws, as a fraction.
std::map<uint16_t, double> DrawFrequencies(const Book& book, int draws) {
  SeededRandom random(2024);
  std::map<uint16_t, int> counts;
  for (int i = 0; i < draws; i++) counts[book.GetRandomBookMoveWeighted(key, random).Value()]++;
  std::map<uint16_t, double> frequencies;
  for (const auto& [move, count] : counts) frequencies[move] = static_cast<double>(count) / draws;
  return frequencies;
}

TEST(BookTest, MovesKeepTheOrderOfFirstAdditionAndARepeatAddsOnePlay) {
  Book book;
  book.Add(key, g1f3, 7);
  book.Add(key, e2e4);
  book.Add(key, d2d4, 3);
  book.Add(key, g1f3, 50);  // already present: one more play, whatever the count says

  const auto& moves = book.GetBookPosition(key).numTimesMovePlayed;
  ASSERT_EQ(moves.size(), 3u);
  EXPECT_EQ(moves[0].move, g1f3);
  EXPECT_EQ(moves[0].numTimesPlayed, 8);
  EXPECT_EQ(moves[1].move, e2e4);
  EXPECT_EQ(moves[1].numTimesPlayed, 1);
  EXPECT_EQ(moves[2].move, d2d4);
  EXPECT_EQ(moves[2].numTimesPlayed, 3);
}

TEST(BookTest, AnotherPlayOfAMoveAtTheLargestCountDoesNotWrap) {
  Book book;
  book.Add(key, e2e4, std::numeric_limits<int>::max());
  book.Add(key, e2e4);
  EXPECT_EQ(book.GetBookPosition(key).numTimesMovePlayed[0].numTimesPlayed, std::numeric_limits<int>::max());
}

TEST(BookTest, UnknownKeysAreAbsentAndAskingForThemThrows) {
  Book book;
  book.Add(key, e2e4);
  EXPECT_TRUE(book.HasPosition(key));
  EXPECT_FALSE(book.HasPosition(key + 1));
  EXPECT_THROW(book.GetBookPosition(key + 1), std::out_of_range);
  EXPECT_THROW(book.GetRandomBookMoveWeighted(key + 1), std::out_of_range);
}

TEST(BookTest, SmoothingMovesEachWeightHalfwayToTheMean) {
  struct Case {
    std::vector<float> weights;
    float strength;
    std::vector<float> expected;
  };
  const std::vector<Case> cases = {
      {{30, 10}, 0.5f, {25, 15}},
      {{8, 8, 8}, 0.5f, {8, 8, 8}},
      {{1, 2, 9}, 0.5f, {2.5f, 3, 6.5f}},
      {{30, 10}, 1.0f, {20, 20}},
      {{30, 10}, 0.0f, {30, 10}},
      {{5}, 0.5f, {5}},
  };
  for (const Case& c : cases) {
    std::vector<float> weights = c.weights;
    Book::SmoothWeights(weights, c.strength);
    EXPECT_EQ(weights, c.expected) << "strength " << c.strength;
  }
}

TEST(BookTest, ASingleMoveIsAlwaysPicked) {
  Book book;
  book.Add(key, d2d4, 12);
  SeededRandom random(7);
  for (int i = 0; i < 200; i++) ASSERT_EQ(book.GetRandomBookMoveWeighted(key, random), d2d4);
  EXPECT_EQ(book.GetRandomBookMoveWeighted(key), d2d4);  // the clock-seeded form
}

// 30 and 10 plays smooth to 25 and 15, so the first move comes out 5 times in 8. The draws are
// seeded, so the bound only has to allow for sampling error (about 0.0015 over 100000 draws).
TEST(BookTest, CountsThirtyAndTenPickTheFirstMoveFiveTimesInEight) {
  Book book;
  book.Add(key, e2e4, 30);
  book.Add(key, d2d4, 10);
  const auto frequencies = DrawFrequencies(book, 100000);
  EXPECT_NEAR(frequencies.at(e2e4.Value()), 0.625, 0.01);
  EXPECT_NEAR(frequencies.at(d2d4.Value()), 0.375, 0.01);
}

TEST(BookTest, EqualCountsGiveEveryMoveTheSameChance) {
  Book book;
  for (Move move : {e2e4, d2d4, g1f3}) book.Add(key, move, 4);
  for (const auto& [move, frequency] : DrawFrequencies(book, 90000)) {
    EXPECT_NEAR(frequency, 1.0 / 3, 0.01) << Move(move).Name();
  }
}

// Book keys come from the board's incremental hash, kept while the moves are played from the
// start position. A position reached by another move order has the same key; the same position
// loaded from FEN after a double push does not, since a key hashed from scratch lacks the
// no-en-passant term that the incremental one carries.
TEST(BookTest, PositionsAreFoundByTheKeyKeptWhileMovesArePlayed) {
  auto play = [](const std::vector<std::array<const char*, 2>>& line) {
    Chess::Board board;
    board.LoadStartPosition();
    for (const auto& [from, to] : line) board.MakeMove(Move(Sq(from), Sq(to)));
    return board;
  };
  Book book;
  const Move reply(Sq("e7"), Sq("e5"), Move::Flag::PawnTwoForward);
  book.Add(play({{"g1", "f3"}, {"b8", "c6"}, {"b1", "c3"}}).ZobristKey, reply);
  Chess::Board afterPush;
  afterPush.LoadStartPosition();
  afterPush.MakeMove(e2e4);
  book.Add(afterPush.ZobristKey, reply);

  EXPECT_TRUE(book.HasPosition(play({{"b1", "c3"}, {"b8", "c6"}, {"g1", "f3"}}).ZobristKey));
  EXPECT_FALSE(book.HasPosition(play({{"b1", "c3"}, {"b8", "c6"}, {"g1", "h3"}}).ZobristKey));
  EXPECT_FALSE(book.HasPosition(ChessTest::LoadedBoard(Chess::FenUtility::CurrentFen(afterPush)).ZobristKey));
}

}  // namespace
