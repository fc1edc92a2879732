// The order of a piece list decides the order of generated moves, so it is part of the behaviour.
#include "chess/piece_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "chess_test_support.h"

namespace {

using Chess::PieceList;
using ChessTest::ListSquares;

PieceList ListOf(std::initializer_list<int> squares) {
  PieceList list(10);
  for (int square : squares) list.AddPieceAtSquare(square);
  return list;
}

// The invariant every operation relies on: each listed square knows its own slot.
void ExpectMapConsistent(const PieceList& list) {
  for (int slot = 0; slot < list.Count(); slot++) EXPECT_EQ(list.map[list[slot]], slot) << "slot " << slot;
}

TEST(PieceList, AddingAppendsInOrder) {
  const PieceList list = ListOf({8, 9, 10});
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(ListSquares(list), (std::vector<int>{8, 9, 10}));
  ExpectMapConsistent(list);
}

TEST(PieceList, RemovalMovesTheLastEntryIntoTheHole) {
  struct Case {
    int removed;
    std::vector<int> after;
  };
  const Case cases[] = {
      {10, {40, 20, 30}},   // first slot: the last entry takes it
      {20, {10, 40, 30}},   // a middle slot
      {40, {10, 20, 30}},   // the last slot: nothing else moves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removed);
    PieceList list = ListOf({10, 20, 30, 40});
    list.RemovePieceAtSquare(c.removed);
    EXPECT_EQ(ListSquares(list), c.after);
    ExpectMapConsistent(list);
  }
}

TEST(PieceList, MovedPieceKeepsItsSlot) {
  PieceList list = ListOf({10, 20, 30});
  list.MovePiece(20, 50);
  EXPECT_EQ(ListSquares(list), (std::vector<int>{10, 50, 30}));
  ExpectMapConsistent(list);
}

TEST(PieceList, RemoveThenAddPutsTheSquareBackAtTheEnd) {
  PieceList list = ListOf({10, 20, 30});
  list.RemovePieceAtSquare(10);
  list.AddPieceAtSquare(10);
  EXPECT_EQ(ListSquares(list), (std::vector<int>{30, 20, 10}));
  ExpectMapConsistent(list);
}

}  // namespace
