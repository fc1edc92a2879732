#include "chess/position_check.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

#include "chess/board_representation.h"
#include "chess/fen_utility.h"
#include "chess/piece.h"
#include "chess/precomputed_move_data.h"
#include "chess/slider_attacks.h"

namespace Chess {
namespace {

using BR = BoardRepresentation;
using Info = FenUtility::LoadedPositionInfo;

// Where each piece stands, one bitboard per piece code, gathered in one pass over the squares so
// the checks below count and find pieces without scanning the board again.
struct Placement {
  std::array<uint64_t, Piece::Black + Piece::Queen + 1> bitboards{};

  explicit Placement(const Info& info) {
    for (int square = 0; square < 64; square++) bitboards[info.squares[square]] |= uint64_t{1} << square;
  }
  uint64_t Of(int piece) const { return bitboards[piece]; }
  uint64_t Occupancy() const { return ~bitboards[Piece::None]; }
  int Count(int piece) const { return std::popcount(bitboards[piece]); }
  int KingSquare(int colour) const { return std::countr_zero(bitboards[Piece::King | colour]); }
};

std::optional<std::string> MaterialProblem(const Placement& placement) {
  for (int colour : {Piece::White, Piece::Black}) {
    const char* side = colour == Piece::White ? "white" : "black";
    if (placement.Count(Piece::King | colour) != 1) return std::string("there must be exactly one ") + side + " king";
    // Pieces beyond the starting set can only be promoted pawns. Keeping to that keeps the piece
    // lists within their capacity, whatever the remaining pawns become, and the number of legal
    // moves within what a move list holds (made-up material can exceed it).
    const int pawns = placement.Count(Piece::Pawn | colour);
    const int promoted = std::max(0, placement.Count(Piece::Queen | colour) - 1) +
                         std::max(0, placement.Count(Piece::Rook | colour) - 2) +
                         std::max(0, placement.Count(Piece::Bishop | colour) - 2) +
                         std::max(0, placement.Count(Piece::Knight | colour) - 2);
    if (promoted > 8 - pawns)
      return std::string(side) +
             " has more queens, rooks, bishops and knights than its missing pawns could have become";
  }
  constexpr uint64_t firstAndLastRanks = 0xFF000000000000FFull;
  if (((placement.Of(Piece::Pawn | Piece::White) | placement.Of(Piece::Pawn | Piece::Black)) & firstAndLastRanks) != 0)
    return std::string("a pawn stands on the first or last rank");
  return std::nullopt;
}

// The generator finds no check in kings that touch, and the side to move could take the other king.
std::optional<std::string> KingsProblem(const Placement& placement) {
  const int whiteKing = placement.KingSquare(Piece::White);
  const int blackKing = placement.KingSquare(Piece::Black);
  const int fileDistance = std::abs(BR::FileIndex(whiteKing) - BR::FileIndex(blackKing));
  const int rankDistance = std::abs(BR::RankIndex(whiteKing) - BR::RankIndex(blackKing));
  if (fileDistance <= 1 && rankDistance <= 1) return std::string("the kings stand next to each other");
  return std::nullopt;
}

// No move gives check with two pawns or with two knights at once; the generator counts one checker
// of each kind, so such a position would let it offer moves that leave the king in check.
std::optional<std::string> ImpossibleCheckProblem(const Info& info, const Placement& placement) {
  const int friendly = info.whiteToMove ? Piece::White : Piece::Black;
  const int enemy = info.whiteToMove ? Piece::Black : Piece::White;
  const int kingSquare = placement.KingSquare(friendly);
  const int friendlyIndex = info.whiteToMove ? 0 : 1;
  const int pawnCheckers =
      std::popcount(PrecomputedMoveData::pawnAttackBitboards[kingSquare][friendlyIndex] & placement.Of(Piece::Pawn | enemy));
  const int knightCheckers =
      std::popcount(PrecomputedMoveData::knightAttackBitboards[kingSquare] & placement.Of(Piece::Knight | enemy));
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

}  // namespace

bool EnPassantFileUsable(const FenUtility::LoadedPositionInfo& info) {
  if (info.epFile == 0) return true;
  const int file = info.epFile - 1;
  // White to move: Black's pawn went from rank 7 to rank 5, passing rank 6.
  const int pawnRank = info.whiteToMove ? 4 : 3;
  const int passedRank = info.whiteToMove ? 5 : 2;
  const int originRank = info.whiteToMove ? 6 : 1;
  const int enemyPawn = Piece::Pawn | (info.whiteToMove ? Piece::Black : Piece::White);
  return info.squares[BR::IndexFromCoord(file, pawnRank)] == enemyPawn &&
         info.squares[BR::IndexFromCoord(file, passedRank)] == Piece::None &&
         info.squares[BR::IndexFromCoord(file, originRank)] == Piece::None;
}

namespace {

// Read from the squares alone: loading a board and generating its moves for this one question
// was most of the cost of checking a catalogue.
std::optional<std::string> OpponentInCheckProblem(const Info& info, const Placement& placement) {
  const int attacker = info.whiteToMove ? Piece::White : Piece::Black;
  const int attackerIndex = info.whiteToMove ? 0 : 1;
  const int king = placement.KingSquare(info.whiteToMove ? Piece::Black : Piece::White);
  const uint64_t queens = placement.Of(Piece::Queen | attacker);
  // The attacking pawns stand where a pawn of the king's side on the king's square would capture;
  // the kings themselves are already known to stand apart.
  const uint64_t checkers =
      (PrecomputedMoveData::pawnAttackBitboards[king][1 - attackerIndex] & placement.Of(Piece::Pawn | attacker)) |
      (PrecomputedMoveData::knightAttackBitboards[king] & placement.Of(Piece::Knight | attacker)) |
      (SliderAttacks::Rook(king, placement.Occupancy()) & (placement.Of(Piece::Rook | attacker) | queens)) |
      (SliderAttacks::Bishop(king, placement.Occupancy()) & (placement.Of(Piece::Bishop | attacker) | queens));
  if (checkers != 0) return std::string("the side not to move is in check");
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
  const Placement placement(info);
  if (auto problem = MaterialProblem(placement)) return problem;
  if (auto problem = KingsProblem(placement)) return problem;
  if (auto problem = ImpossibleCheckProblem(info, placement)) return problem;
  if (auto problem = PlyCountProblem(info)) return problem;
  if (auto problem = CastlingProblem(info)) return problem;
  return OpponentInCheckProblem(info, placement);
}

}  // namespace Chess
