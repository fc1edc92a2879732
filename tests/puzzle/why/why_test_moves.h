#pragma once
#include <stdexcept>
#include <string>

#include "chess/board.h"
#include "chess/board_representation.h"
#include "chess/move_generator.h"

namespace Chess::Game::WhyTest {

// The legal move written as start and target squares ("h1h8") in the position.
inline Move Named(const std::string& fen, const std::string& name) {
  Board board;
  board.LoadPosition(fen);
  MoveGenerator generator;
  for (const Move move : generator.GenerateMoves(board))
    if (BoardRepresentation::SquareNameFromIndex(move.StartSquare()) +
            BoardRepresentation::SquareNameFromIndex(move.TargetSquare()) ==
        name)
      return move;
  throw std::logic_error("no legal move " + name + " in " + fen);
}

// Brute force over the rules core alone: some move of the side to move checkmates at once.
inline bool HasMateInOne(Board& board) {
  MoveGenerator generator;
  for (const Move move : generator.GenerateMoves(board)) {
    board.MakeMove(move, true);
    MoveGenerator replies;
    const bool mated = replies.GenerateMoves(board).Empty() && replies.InCheck();
    board.UnmakeMove(move, true);
    if (mated) return true;
  }
  return false;
}

}  // namespace Chess::Game::WhyTest
