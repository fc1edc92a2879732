/*
 * Plays the first solver move on a scratch board and combines proof effort, quietness and choice
 * of moves into one number.
 */
#include "difficulty.h"

#include <cmath>

#include "chess/board.h"
#include "chess/move_generator.h"
#include "chess/square_attacks.h"

namespace Tools {

double DifficultyScore(const std::string& fen, const PuzzleLine& line, uint64_t proofNodes) {
  Chess::Board board;
  board.LoadPosition(fen);
  Chess::MoveGenerator generator;
  const int choices = generator.GenerateMoves(board).Count();
  const Chess::Move key = line.solverMoves.front();
  // Has to be read before the move is made, while the target square still shows what stood there.
  const bool captures = board.Square[key.TargetSquare()] != 0;
  board.MakeMove(key, true);
  const bool checks = Chess::SideToMoveInCheck(board);
  // For 1023 nodes, a quiet key and 30 legal moves: 10 + 4 + 1.5 + 1.5 = 17.
  return std::log2(1.0 + static_cast<double>(proofNodes)) + (checks ? 0.0 : 4.0) + (captures ? 0.0 : 1.5) +
         choices / 20.0;
}

}  // namespace Tools
