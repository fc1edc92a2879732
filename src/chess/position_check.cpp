#include "chess/position_check.h"

#include <algorithm>
#include <cstdlib>

#include "chess/board.h"
#include "chess/board_representation.h"
#include "chess/fen_utility.h"
#include "chess/move_generator.h"
#include "chess/precomputed_move_data.h"

namespace Chess {
namespace {

using BR = BoardRepresentation;
using Info = FenUtility::LoadedPositionInfo;

int Count(const Info& info, int piece) {
  int count = 0;
  for (int square : info.squares) count += square == piece ? 1 : 0;
  return count;
}

std::optional<std::string> MaterialProblem(const Info& info) {
  for (int colour : {Piece::White, Piece::Black}) {
    const char* side = colour == Piece::White ? "white" : "black";
    if (Count(info, Piece::King | colour) != 1) return std::string("there must be exactly one ") + side + " king";
    // Pieces beyond the starting set can only be promoted pawns. Keeping to that keeps the piece
    // lists within their capacity, whatever the remaining pawns become, and the number of legal
    // moves within what a move list holds (made-up material can exceed it).
    const int pawns = Count(info, Piece::Pawn | colour);
    const int promoted = std::max(0, Count(info, Piece::Queen | colour) - 1) +
                         std::max(0, Count(info, Piece::Rook | colour) - 2) +
                         std::max(0, Count(info, Piece::Bishop | colour) - 2) +
                         std::max(0, Count(info, Piece::Knight | colour) - 2);
    if (promoted > 8 - pawns)
      return std::string(side) +
             " has more queens, rooks, bishops and knights than its missing pawns could have become";
  }
  for (int file = 0; file < 8; file++) {
    if (Piece::PieceType(info.squares[file]) == Piece::Pawn || Piece::PieceType(info.squares[56 + file]) == Piece::Pawn)
      return std::string("a pawn stands on the first or last rank");
  }
  return std::nullopt;
}

int SquareOf(const Info& info, int piece) {
  for (int square = 0; square < 64; square++)
    if (info.squares[square] == piece) return square;
  return -1;
}

// The generator finds no check in kings that touch, and the side to move could take the other king.
std::optional<std::string> KingsProblem(const Info& info) {
  const int whiteKing = SquareOf(info, Piece::King | Piece::White);
  const int blackKing = SquareOf(info, Piece::King | Piece::Black);
  const int fileDistance = std::abs(BR::FileIndex(whiteKing) - BR::FileIndex(blackKing));
  const int rankDistance = std::abs(BR::RankIndex(whiteKing) - BR::RankIndex(blackKing));
  if (fileDistance <= 1 && rankDistance <= 1) return std::string("the kings stand next to each other");
  return std::nullopt;
}

// No move gives check with two pawns or with two knights at once; the generator counts one checker
// of each kind, so such a position would let it offer moves that leave the king in check.
std::optional<std::string> ImpossibleCheckProblem(const Info& info) {
  const int friendly = info.whiteToMove ? Piece::White : Piece::Black;
  const int enemy = info.whiteToMove ? Piece::Black : Piece::White;
  const int kingSquare = SquareOf(info, Piece::King | friendly);
  const int friendlyIndex = info.whiteToMove ? 0 : 1;
  int pawnCheckers = 0;
  int knightCheckers = 0;
  for (int square = 0; square < 64; square++) {
    const uint64_t bit = uint64_t{1} << square;
    if (info.squares[square] == (Piece::Pawn | enemy) &&
        (PrecomputedMoveData::pawnAttackBitboards[kingSquare][friendlyIndex] & bit))
      pawnCheckers++;
    if (info.squares[square] == (Piece::Knight | enemy) && (PrecomputedMoveData::knightAttackBitboards[kingSquare] & bit))
      knightCheckers++;
  }
  if (pawnCheckers > 1 || knightCheckers > 1)
    return std::string("the king is in a check no move can give (two pawns or two knights)");
  return std::nullopt;
}

// The reader places pieces by a running square count, so a rank of the wrong length spills into
// its neighbour and a missing or extra rank shifts the board: only the exact shape is a position.
std::optional<std::string> PlacementShapeProblem(std::string_view fen) {
  const std::string_view placement = fen.substr(0, fen.find(' '));
  for (const char symbol : placement)
    if (symbol == '0' || symbol == '9')
      return std::string("the digit ") + symbol + " is not a count of empty squares (1..8)";
  const auto ranks = std::count(placement.begin(), placement.end(), '/') + 1;
  if (ranks != 8) return "the placement has " + std::to_string(ranks) + " ranks, not 8";
  int rank = 8;
  int squares = 0;
  for (size_t i = 0; i <= placement.size(); i++) {
    if (i == placement.size() || placement[i] == '/') {
      if (squares != 8) return "rank " + std::to_string(rank) + " has " + std::to_string(squares) + " squares, not 8";
      rank--;
      squares = 0;
    } else {
      const char symbol = placement[i];
      squares += (symbol >= '1' && symbol <= '8') ? symbol - '0' : 1;
    }
  }
  return std::nullopt;
}

// The reader takes anything but "w" for Black to move.
std::optional<std::string> SideToMoveProblem(std::string_view fen) {
  const size_t start = fen.find(' ') + 1;
  const std::string_view side = fen.substr(start, fen.find(' ', start) - start);
  if (side != "w" && side != "b") return "the side to move must be \"w\" or \"b\", not \"" + std::string(side) + "\"";
  return std::nullopt;
}

// The fifth field counts plies; a huge one would overflow as moves are played.
std::optional<std::string> PlyCountProblem(const Info& info) {
  constexpr int maxPlyCount = 1'000'000;
  if (info.plyCount < 0 || info.plyCount > maxPlyCount)
    return "the half-move field " + std::to_string(info.plyCount) + " is outside 0.." + std::to_string(maxPlyCount);
  return std::nullopt;
}

std::optional<std::string> CastlingProblem(const Info& info) {
  const struct { bool right; int king; int rookSquare; int colour; const char* name; } rights[] = {
      {info.whiteCastleKingside, BR::e1, BR::h1, Piece::White, "K"},
      {info.whiteCastleQueenside, BR::e1, BR::a1, Piece::White, "Q"},
      {info.blackCastleKingside, BR::e8, BR::h8, Piece::Black, "k"},
      {info.blackCastleQueenside, BR::e8, BR::a8, Piece::Black, "q"}};
  for (const auto& right : rights) {
    if (!right.right) continue;
    if (info.squares[right.king] != (Piece::King | right.colour) ||
        info.squares[right.rookSquare] != (Piece::Rook | right.colour))
      return std::string("castling right ") + right.name + " without king and rook on their squares";
  }
  return std::nullopt;
}

std::optional<std::string> EnPassantProblem(const Info& info) {
  if (info.epFile == 0) return std::nullopt;
  const int file = info.epFile - 1;
  // White to move: Black's pawn went from rank 7 to rank 5, passing rank 6.
  const int pawnRank = info.whiteToMove ? 4 : 3;
  const int passedRank = info.whiteToMove ? 5 : 2;
  const int originRank = info.whiteToMove ? 6 : 1;
  const int enemyPawn = Piece::Pawn | (info.whiteToMove ? Piece::Black : Piece::White);
  if (info.squares[BR::IndexFromCoord(file, pawnRank)] != enemyPawn ||
      info.squares[BR::IndexFromCoord(file, passedRank)] != Piece::None ||
      info.squares[BR::IndexFromCoord(file, originRank)] != Piece::None)
    return std::string("en-passant file ") + BR::fileNames[file] + " without a pawn that just made a double step";
  return std::nullopt;
}

std::optional<std::string> OpponentInCheckProblem(std::string_view fen) {
  // A catalogue load checks thousands of positions; one board per thread saves building each one.
  thread_local Board board;
  board.LoadPosition(std::string(fen));
  // Look at the position from the other side: if that side could move, would it be in check?
  board.WhiteToMove = !board.WhiteToMove;
  std::swap(board.ColourToMove, board.OpponentColour);
  board.ColourToMoveIndex = 1 - board.ColourToMoveIndex;
  board.currentGameState &= 0b1111;  // its en-passant file would name no square of that side
  MoveGenerator generator;
  generator.GenerateMoves(board);
  if (generator.InCheck()) return std::string("the side not to move is in check");
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindPositionProblem(std::string_view fen) {
  Info info;
  try {
    info = FenUtility::PositionFromFen(fen);
  } catch (const FenError& error) {
    return std::string(error.what());
  }
  if (auto problem = PlacementShapeProblem(fen)) return problem;
  if (auto problem = SideToMoveProblem(fen)) return problem;
  if (auto problem = MaterialProblem(info)) return problem;
  if (auto problem = KingsProblem(info)) return problem;
  if (auto problem = ImpossibleCheckProblem(info)) return problem;
  if (auto problem = PlyCountProblem(info)) return problem;
  if (auto problem = CastlingProblem(info)) return problem;
  if (auto problem = EnPassantProblem(info)) return problem;
  return OpponentInCheckProblem(fen);
}

}  // namespace Chess
