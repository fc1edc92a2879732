#include "chess/pgn_creator.h"

#include "chess/board_representation.h"
#include "chess/move_generator.h"

namespace Chess {

std::string PGNCreator::GetSymbolFromPieceType(int pieceType) {
  switch (pieceType) {
    case Piece::Rook: return "R";
    case Piece::Knight: return "N";
    case Piece::Bishop: return "B";
    case Piece::Queen: return "Q";
    case Piece::King: return "K";
    default: return "";
  }
}

std::string PGNCreator::NotationFromMove(const std::string& currentFen, Move move) {
  Board board;
  board.LoadPosition(currentFen);
  return NotationFromMove(board, move);
}

std::string PGNCreator::NotationFromMove(Board& board, Move move) {
  MoveGenerator moveGen;
  const int movePieceType = Piece::PieceType(board.Square[move.StartSquare()]);
  const int capturedPieceType = Piece::PieceType(board.Square[move.TargetSquare()]);

  // Castling carries no check sign, even when it gives check.
  if (move.MoveFlag() == Move::Flag::Castling) {
    const int delta = move.TargetSquare() - move.StartSquare();
    if (delta == 2) return "O-O";
    if (delta == -2) return "O-O-O";
  }

  std::string moveNotation = GetSymbolFromPieceType(movePieceType);

  if (movePieceType != Piece::Pawn && movePieceType != Piece::King) {
    const MoveList allMoves = moveGen.GenerateMoves(board);
    for (const Move altMove : allMoves) {
      if (altMove.StartSquare() == move.StartSquare() || altMove.TargetSquare() != move.TargetSquare()) continue;
      if (Piece::PieceType(board.Square[altMove.StartSquare()]) != movePieceType) continue;
      const int fromFileIndex = BoardRepresentation::FileIndex(move.StartSquare());
      const int alternateFromFileIndex = BoardRepresentation::FileIndex(altMove.StartSquare());
      if (fromFileIndex != alternateFromFileIndex)
        moveNotation += BoardRepresentation::fileNames[fromFileIndex];
      else
        moveNotation += BoardRepresentation::rankNames[BoardRepresentation::RankIndex(move.StartSquare())];
      break;  // only the first alternative is considered
    }
  }

  if (capturedPieceType != Piece::None) {
    if (movePieceType == Piece::Pawn)
      moveNotation += BoardRepresentation::fileNames[BoardRepresentation::FileIndex(move.StartSquare())];
    moveNotation += "x";
  } else if (move.MoveFlag() == Move::Flag::EnPassantCapture) {
    moveNotation += BoardRepresentation::fileNames[BoardRepresentation::FileIndex(move.StartSquare())];
    moveNotation += "x";
  }

  moveNotation += BoardRepresentation::fileNames[BoardRepresentation::FileIndex(move.TargetSquare())];
  moveNotation += BoardRepresentation::rankNames[BoardRepresentation::RankIndex(move.TargetSquare())];

  if (move.IsPromotion()) moveNotation += "=" + GetSymbolFromPieceType(move.PromotionPieceType());

  board.MakeMove(move, true);
  const MoveList legalResponses = moveGen.GenerateMoves(board);
  if (moveGen.InCheck()) moveNotation += legalResponses.Empty() ? "#" : "+";
  board.UnmakeMove(move, true);
  return moveNotation;
}

std::string PGNCreator::CreatePGN(const std::vector<Move>& moves) {
  std::string pgn;
  Board board;
  board.LoadStartPosition();
  for (size_t plyCount = 0; plyCount < moves.size(); plyCount++) {
    const std::string moveString = NotationFromMove(board, moves[plyCount]);
    board.MakeMove(moves[plyCount]);
    if (plyCount % 2 == 0) pgn += std::to_string(plyCount / 2 + 1) + ". ";
    pgn += moveString + " ";
  }
  return pgn;
}

}  // namespace Chess
