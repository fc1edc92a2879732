#pragma once
#include <cstdint>

#include "chess/board.h"
#include "chess/move_list.h"

namespace Chess {

// Lists the legal moves of the side to move without making them: the opponent's attacks, the
// check rays and the pin rays are computed first, and each piece then moves only where it stays
// legal. Moves come out in a fixed order (king, rooks, bishops, queens, knights, pawns; pieces in
// piece-list order) that the search's move ordering relies on to break ties.
class MoveGenerator {
 public:
  enum class PromotionMode { All = 0, QueenOnly = 1, QueenAndKnight = 2 };

  MoveGenerator() = default;

  MoveList GenerateMoves(const Board& board, bool includeQuietMoves = true);
  // The same into a caller's list (the search keeps one per ply).
  void GenerateMoves(const Board& board, MoveList& moves, bool includeQuietMoves = true);

  // The number of legal moves, with every promotion counted as the generator would list it.
  int CountMoves(const Board& board);

  bool InCheck() const { return inCheck; }

  PromotionMode promotionsToGenerate = PromotionMode::All;

  bool isWhiteToMove = true;
  int friendlyColour = 0;
  int opponentColour = 0;
  int friendlyKingSquare = 0;
  int friendlyColourIndex = 0;
  int opponentColourIndex = 0;

  bool inCheck = false;
  bool inDoubleCheck = false;
  bool pinsExistInPosition = false;
  uint64_t checkRayBitmask = 0;
  uint64_t pinRayBitmask = 0;
  uint64_t opponentKnightAttacks = 0;
  uint64_t opponentAttackMapNoPawns = 0;
  uint64_t opponentAttackMap = 0;
  uint64_t opponentPawnAttackMap = 0;
  uint64_t opponentSlidingAttackMap = 0;

  bool genQuiets = true;

 private:
  void Init();
  void CalculateAttackData();
  void CalculatePinsAndSlidingChecks();
  void GenSlidingAttackMap();
  template <typename Sink>
  void Generate(const Board& target, bool includeQuietMoves, Sink& sink);
  template <typename Sink>
  void GenerateKingMoves(Sink& sink);
  template <typename Sink>
  void GenerateSlidingMoves(Sink& sink);
  template <typename Sink>
  void GenerateSlidingPieceMoves(Sink& sink, int startSquare, int startDirIndex, int endDirIndex, uint64_t attacks);
  template <typename Sink>
  void GenerateKnightMoves(Sink& sink);
  template <typename Sink>
  void GeneratePawnMoves(Sink& sink);
  template <typename Sink>
  void MakePromotionMoves(Sink& sink, int fromSquare, int toSquare);

  bool IsPinned(int square) const { return pinsExistInPosition && ((pinRayBitmask >> square) & 1) != 0; }
  bool SquareIsInCheckRay(int square) const { return inCheck && ((checkRayBitmask >> square) & 1) != 0; }
  bool SquareIsAttacked(int square) const { return ((opponentAttackMap >> square) & 1) != 0; }
  static bool IsMovingAlongRay(int rayDir, int startSquare, int targetSquare);
  bool InCheckAfterEnPassant(int startSquare, int targetSquare, int epCapturedPawnSquare) const;
  bool HasKingsideCastleRight() const;
  bool HasQueensideCastleRight() const;

  const Board* board = nullptr;
  uint64_t friendlyPieces = 0;
  uint64_t enemyPieces = 0;
  uint64_t allPieces = 0;
  // Where a rook, bishop, queen or knight may go, pins aside: not onto a friendly piece, only
  // onto the check ray when in check, only onto an enemy piece when quiet moves are not wanted.
  uint64_t pieceMoveTargets = 0;
};

}  // namespace Chess
