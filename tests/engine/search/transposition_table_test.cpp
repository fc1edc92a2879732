/*
 * Checks when a stored search result may answer a lookup, what a store overwrites, and how mate
 * scores, fullness and slot choice are worked out. Stores and lookups pass no key: the table takes
 * the slot from the board's current Zobrist key. The fixture's tests make no moves, so their
 * stores all land in the start position's slot and each one meets what the last left there. Some
 * tests edit the entries directly to set up states that storing alone would not easily give.
 */
#include "engine/transposition_table.h"

#include <gtest/gtest.h>

#include "chess/board.h"

namespace Chess {
namespace {

constexpr int failed = TranspositionTable::lookupFailed;

class TranspositionTableTest : public testing::Test {
 protected:
  // The table is built before this body loads the position, which works because the slot is
  // computed from the board's key at each call. The board must stay declared ahead of the table
  // that is constructed from it.
  TranspositionTableTest() { board.LoadStartPosition(); }

  Board board;
  TranspositionTable table{board, 64000};
  const Move e2e4{12, 28, Move::Flag::PawnTwoForward};
};

TEST_F(TranspositionTableTest, AnswersOnlyWithinTheStoredBoundAndDepth) {
  struct Case {
    int storedValue;
    int nodeType;
    int lookupDepth;
    int alpha;
    int beta;
    int expected;
  };
  // The entry is stored at depth 5, so lookups at 5 and 4 may use it and 6 may not. A lower bound
  // of 120 answers when it reaches beta 100 but not 150; an upper bound of -40 answers when it is
  // at or below alpha -30 but not -50.
  const Case cases[] = {
      {37, TranspositionTable::Exact, 5, -10, 10, 37},  // exact answers outside the window too
      {37, TranspositionTable::Exact, 4, -10, 10, 37},
      {37, TranspositionTable::Exact, 6, -10, 10, failed},
      {120, TranspositionTable::LowerBound, 5, 0, 100, 120},
      {120, TranspositionTable::LowerBound, 5, 0, 150, failed},
      {-40, TranspositionTable::UpperBound, 5, -30, 0, -40},
      {-40, TranspositionTable::UpperBound, 5, -50, 0, failed},
      {37, 3, 5, -10, 10, failed},  // not a node type
  };
  for (const Case& c : cases) {
    table.StoreEvaluation(5, 0, c.storedValue, c.nodeType, e2e4);
    EXPECT_EQ(table.LookupEvaluation(c.lookupDepth, 0, c.alpha, c.beta), c.expected)
        << "value " << c.storedValue << " type " << c.nodeType << " depth " << c.lookupDepth;
  }
}

TEST_F(TranspositionTableTest, ASlotHoldingAnotherPositionAnswersNothingButItsMove) {
  table.StoreEvaluation(9, 0, 50, TranspositionTable::Exact, e2e4);
  // Flipping one key bit leaves the slot where it is but makes it another position's. Depth 9 and
  // an exact score would otherwise answer, so the key alone causes the failure.
  table.entries[table.Index()].key ^= 1;
  EXPECT_EQ(table.LookupEvaluation(1, 0, -100, 100), failed);
  // Move ordering takes the slot's move as a guess without checking whose it is.
  EXPECT_EQ(table.GetStoredMove(), e2e4);
  table.Clear();
  EXPECT_TRUE(table.GetStoredMove().IsInvalid());
}

TEST_F(TranspositionTableTest, HashFullCountsTheUsedShareOfTheFirstThousandSlots) {
  EXPECT_EQ(table.HashFull(), 0);
  // Fills slots 0, 4, ... 996 with nonzero keys: 250 of the first thousand.
  for (size_t i = 0; i < 250; i++) table.entries[i * 4].key = i + 1;
  table.entries[2000].key = 7;  // beyond the sample
  EXPECT_EQ(table.HashFull(), 250);
  table.entries[1].depth = 3;  // a position whose key happens to be 0
  EXPECT_EQ(table.HashFull(), 251);
  table.Clear();
  EXPECT_EQ(table.HashFull(), 0);

  // With fewer than a thousand slots the count is scaled: one used of ten reads 100.
  TranspositionTable small(board, 10);
  small.StoreEvaluation(1, 0, 0, TranspositionTable::Exact, e2e4);
  EXPECT_EQ(small.HashFull(), 100);
}

TEST_F(TranspositionTableTest, EveryStoreReplacesTheSlotEvenADeeperEntry) {
  table.StoreEvaluation(12, 0, 80, TranspositionTable::Exact, e2e4);
  const Move d2d4{11, 27, Move::Flag::PawnTwoForward};
  table.StoreEvaluation(1, 0, -5, TranspositionTable::Exact, d2d4);
  EXPECT_EQ(table.LookupEvaluation(1, 0, -100, 100), -5);
  // Depth 2 would still be answered had the depth 12 entry survived.
  EXPECT_EQ(table.LookupEvaluation(2, 0, -100, 100), failed);
  EXPECT_EQ(table.GetStoredMove(), d2d4);
  EXPECT_EQ(table.Index(), board.ZobristKey % 64000);
}

TEST_F(TranspositionTableTest, MateScoresAreHeldRelativeToTheStoredPosition) {
  // A mate score is stored with the ply added and read back with the reader's ply taken off: 99500
  // stored from ply 3 is held as 99503 and returns 99498 at ply 5. Negative scores move the other
  // way, and the correction begins just past 99000.
  const int s = 100000 - 500;
  struct Case {
    int score;
    int storedFromPly;
    int held;
    int lookedUpAtPly;
    int returned;
  };
  const Case cases[] = {
      {s, 3, s + 3, 5, s + 3 - 5},
      {-s, 3, -s - 3, 1, -s - 3 + 1},
      {99000, 3, 99000, 5, 99000},     // not a mate score: never corrected
      {-99000, 3, -99000, 5, -99000},
      {99001, 2, 99003, 0, 99003},
      {250, 7, 250, 2, 250},
  };
  for (const Case& c : cases) {
    table.StoreEvaluation(4, c.storedFromPly, c.score, TranspositionTable::Exact, e2e4);
    EXPECT_EQ(table.entries[table.Index()].value, c.held) << c.score;
    EXPECT_EQ(table.LookupEvaluation(4, c.lookedUpAtPly, -9999999, 9999999), c.returned) << c.score;
  }
}

TEST_F(TranspositionTableTest, DisabledTableNeitherAnswersNorStores) {
  table.StoreEvaluation(4, 0, 10, TranspositionTable::Exact, e2e4);
  table.enabled = false;
  EXPECT_EQ(table.LookupEvaluation(1, 0, -100, 100), failed);
  // Had this store gone through, the last lookup would return 99 instead of 10.
  table.StoreEvaluation(4, 0, 99, TranspositionTable::Exact, Move::InvalidMove());
  table.enabled = true;
  EXPECT_EQ(table.LookupEvaluation(1, 0, -100, 100), 10);
}

}  // namespace
}  // namespace Chess

namespace Chess {
namespace {

TEST(TranspositionTableIndex, IsTheKeyModuloTheSizeForEveryKey) {
  Board board;
  uint64_t state = 0x9e3779b97f4a7c15ull;  // splitmix-style steps: spread over all 64 bits
  for (const int size : {1, 7, 1000, 64000, 65536}) {
    const TranspositionTable table(board, size);
    // The extremes of the key range, plus an exact multiple of the size, whose remainder must be
    // 0.
    for (const uint64_t key : {uint64_t{0}, uint64_t{1}, ~uint64_t{0}, ~uint64_t{0} - 1, uint64_t(size) * 12345}) {
      board.ZobristKey = key;
      EXPECT_EQ(table.Index(), key % table.size) << key << " % " << size;
    }
    for (int i = 0; i < 100000; i++) {
      state += 0x9e3779b97f4a7c15ull;
      board.ZobristKey = (state ^ (state >> 31)) * 0xbf58476d1ce4e5b9ull;
      ASSERT_EQ(table.Index(), board.ZobristKey % table.size) << board.ZobristKey << " % " << size;
    }
  }
}

}  // namespace
}  // namespace Chess
