/*
 * Writes moves as algebraic text, reading the board before the move and then playing it. The
 * NotationFromMove that takes a board does the work: piece and capture come from the squares,
 * rivals for the same square from the generated moves, and the check or mate sign from the replies
 * after a trial move. CreatePGN and LineNotation each advance a board of their own one move after
 * writing it, so the moves must be given in playing order.
 */
#include "chess/pgn_creator.h"

#include <algorithm>

#include "chess/board_representation.h"
#include "chess/move_generator.h"
#include "chess/text.h"

namespace Chess {
namespace {

using BR = BoardRepresentation;

// What tells the moving piece apart from others of its kind that reach the same square: its file
// if no other shares it, else its rank if no other shares that, else both (three or more pieces,
// after promotions). One alternative always gives the file or the rank.
std::string Disambiguation(const Board& board, Move move, const MoveList& legalMoves) {
  const int start = move.StartSquare();
  const int pieceType = Piece::PieceType(board.Square[start]);
  bool ambiguous = false;
  bool fileShared = false;
  bool rankShared = false;
  for (const Move other : legalMoves) {
    const int otherStart = other.StartSquare();
    // Skipping the same start square leaves out the move itself. The list holds only legal moves,
    // so a pinned twin that may not go to the square adds nothing to the text.
    if (otherStart == start || other.TargetSquare() != move.TargetSquare()) continue;
    if (Piece::PieceType(board.Square[otherStart]) != pieceType) continue;
    ambiguous = true;
    fileShared = fileShared || BR::FileIndex(otherStart) == BR::FileIndex(start);
    rankShared = rankShared || BR::RankIndex(otherStart) == BR::RankIndex(start);
  }
  if (!ambiguous) return "";
  const std::string file(1, BR::fileNames[BR::FileIndex(start)]);
  const std::string rank(1, BR::rankNames[BR::RankIndex(start)]);
  // Rooks on a1 and h1 that both reach d1 differ by file, giving "a" or "h"; rooks on d1 and d8
  // that both reach d4 share the file, giving "1" or "8".
  if (!fileShared) return file;
  if (!rankShared) return rank;
  return file + rank;
}

}  // namespace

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

  if (movePieceType != Piece::Pawn && movePieceType != Piece::King)
    moveNotation += Disambiguation(board, move, moveGen.GenerateMoves(board));

  if (capturedPieceType != Piece::None) {
    if (movePieceType == Piece::Pawn)
      moveNotation += BoardRepresentation::fileNames[BoardRepresentation::FileIndex(move.StartSquare())];
    moveNotation += "x";
  } else if (move.MoveFlag() == Move::Flag::EnPassantCapture) {
    // The pawn taken en passant is not on the target square, so the flag has to reveal the
    // capture.
    moveNotation += BoardRepresentation::fileNames[BoardRepresentation::FileIndex(move.StartSquare())];
    moveNotation += "x";
  }

  moveNotation += BoardRepresentation::fileNames[BoardRepresentation::FileIndex(move.TargetSquare())];
  moveNotation += BoardRepresentation::rankNames[BoardRepresentation::RankIndex(move.TargetSquare())];

  if (move.IsPromotion()) moveNotation += "=" + GetSymbolFromPieceType(move.PromotionPieceType());

  board.MakeMove(move, true);
  const MoveList legalResponses = moveGen.GenerateMoves(board);
  // InCheck reports on the position last generated, so the replies must be generated first. No
  // replies without check is stalemate, which gets no sign.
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

std::vector<NumberedNotation> PGNCreator::LineNotation(const std::string& fen, const std::vector<Move>& moves) {
  std::vector<NumberedNotation> line;
  Board board;
  board.LoadPosition(fen);
  // The board keeps no move number of its own: the FEN's sixth field has it.
  const std::vector<std::string_view> fields = Text::Split(fen, ' ');
  // A missing, unreadable or below-one move number counts as 1.
  const int firstNumber = fields.size() >= 6 ? std::max(Text::ParseNumber<int>(fields[5]).value_or(1), 1) : 1;
  const int blackFirst = board.WhiteToMove ? 0 : 1;
  for (size_t ply = 0; ply < moves.size(); ply++) {
    NumberedNotation notation;
    notation.blackMove = !board.WhiteToMove;
    // With first number 5 and Black to move, ply 0 gives 5 + 1/2 = 5 and ply 1 gives 5 + 2/2 = 6;
    // ply 2 is Black's again and keeps 0. With White to move, plies 0 and 2 give 5 and 6.
    if (!notation.blackMove || ply == 0) notation.number = firstNumber + (static_cast<int>(ply) + blackFirst) / 2;
    notation.san = NotationFromMove(board, moves[ply]);
    board.MakeMove(moves[ply]);
    line.push_back(std::move(notation));
  }
  return line;
}

}  // namespace Chess
