/*
 * Reads moves by generating the legal moves of a position and returning the first one that fits
 * the text, so notation is never turned into a move the generator didn't list. MovesFromPGN cuts
 * movetext into tokens and hands them to MovesFromAlgebraic, which plays each match on its own
 * board so that the next token is read in the right position. Letter case matters: a leading
 * lowercase a to h means a pawn move, so "bc3" is a pawn capture and "Bc3" a bishop move.
 */
#include "chess/pgn_loader.h"

#include <cctype>

#include "chess/board_representation.h"
#include "chess/move_generator.h"
#include "platform/core/log.h"

namespace Chess {
namespace {

using BR = BoardRepresentation;

// Returns a view into the caller's characters, which must outlive it; text made only of spaces
// comes back empty.
std::string_view Trim(std::string_view text) {
  // The cast is needed because std::isspace is undefined for negative values, which a plain char
  // can hold.
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool IsFileLetter(char c) { return c >= 'a' && c <= 'h'; }

// Reads two characters from fileAt without a bounds check, so callers must make sure both exist.
bool NamesTarget(std::string_view text, size_t fileAt, int targetSquare) {
  return text[fileAt] == BR::fileNames[BR::FileIndex(targetSquare)] &&
         text[fileAt + 1] == BR::rankNames[BR::RankIndex(targetSquare)];
}

bool MatchesPawnMove(std::string_view text, Move move, const Board& board) {
  if (Piece::PieceType(board.Square[move.StartSquare()]) != Piece::Pawn) return false;
  // The first letter is the start file in both forms: "e4" starts on the e-file, and so does
  // "exd5", which arrives here as "ed5".
  if (BR::fileNames[BR::FileIndex(move.StartSquare())] != text[0]) return false;
  const size_t promotionSign = text.find('=');
  // Without a promotion the target is the last two characters: index 0 in "e4", index 1 in "ed5".
  if (promotionSign == std::string_view::npos) return NamesTarget(text, text.size() - 2, move.TargetSquare());

  const int targetRank = BR::RankIndex(move.TargetSquare());
  if (targetRank != 0 && targetRank != 7) return false;
  // The square before "=" must be the target: otherwise "e8=Q" with e8 blocked would read as a capture.
  if (promotionSign < 2 || !NamesTarget(text, promotionSign - 2, move.TargetSquare())) return false;
  // Each promotion choice is a separate legal move with the same squares, so the last letter picks
  // one: "e8=N" skips the queen, rook and bishop moves.
  return move.IsPromotion() && PGNLoader::GetPieceTypeFromSymbol(text.back()) == move.PromotionPieceType();
}

bool MatchesDisambiguator(char symbol, int startSquare) {
  if (IsFileLetter(symbol)) return BR::fileNames[BR::FileIndex(startSquare)] == symbol;
  return BR::rankNames[BR::RankIndex(startSquare)] == symbol;
}

bool MatchesPieceMove(std::string_view text, Move move, const Board& board) {
  const int movePieceType = Piece::PieceType(board.Square[move.StartSquare()]);
  // An unknown first letter maps to None and is rejected here.
  if (PGNLoader::GetPieceTypeFromSymbol(text[0]) != movePieceType || movePieceType == Piece::None) return false;
  if (!NamesTarget(text, text.size() - 2, move.TargetSquare())) return false;
  // With the capture sign gone, length tells the forms apart: "Nd2" has 3 characters, "Nbd2" has 4
  // with the file or rank at index 1, and "Qh4e1" has 5 with both at 1 and 2.
  if (text.size() == 4) return MatchesDisambiguator(text[1], move.StartSquare());
  // Full disambiguation (file and rank), needed when three pieces of a kind reach one square.
  if (text.size() == 5) return MatchesDisambiguator(text[1], move.StartSquare()) &&
                               MatchesDisambiguator(text[2], move.StartSquare());
  return true;
}

}  // namespace

int PGNLoader::GetPieceTypeFromSymbol(char symbol) {
  switch (symbol) {
    case 'R': return Piece::Rook;
    case 'N': return Piece::Knight;
    case 'B': return Piece::Bishop;
    case 'Q': return Piece::Queen;
    case 'K': return Piece::King;
    default: return Piece::None;
  }
}

Move PGNLoader::MoveFromAlgebraic(Board& board, std::string_view algebraicMove) {
  std::string text;
  // Check, mate, capture and hyphen signs are dropped, since the legal move already settles what
  // they say. "Nxd5+" becomes "Nd5" and "O-O-O" becomes "OOO".
  for (char c : algebraicMove)
    if (c != '+' && c != '#' && c != 'x' && c != '-') text += c;
  // The matchers index from size() - 2, which would wrap around on shorter text.
  if (text.size() < 2) return Move::InvalidMove();

  MoveGenerator moveGenerator;
  const MoveList allMoves = moveGenerator.GenerateMoves(board);
  for (const Move move : allMoves) {
    const int delta = move.TargetSquare() - move.StartSquare();
    const bool isKingMove = Piece::PieceType(board.Square[move.StartSquare()]) == Piece::King;
    if (text == "OO") {
      // Castling is known by the king moving two squares, upwards in square index for kingside and
      // downwards for queenside.
      if (isKingMove && delta == 2) return move;
    } else if (text == "OOO") {
      if (isKingMove && delta == -2) return move;
    } else if (IsFileLetter(text[0])) {
      if (MatchesPawnMove(text, move, board)) return move;
    } else if (MatchesPieceMove(text, move, board)) {
      return move;
    }
  }
  return Move::InvalidMove();
}

std::vector<Move> PGNLoader::MovesFromAlgebraic(const std::vector<std::string>& algebraicMoves) {
  Board board;
  board.LoadStartPosition();
  std::vector<Move> moves;
  for (size_t i = 0; i < algebraicMoves.size(); i++) {
    const Move move = MoveFromAlgebraic(board, Trim(algebraicMoves[i]));
    if (move.IsInvalid()) {
      Platform::Log("illegal move in supplied pgn: " + algebraicMoves[i] + " move index: " + std::to_string(i));
      std::string pgn;
      for (const std::string& text : algebraicMoves) pgn += text + " ";
      Platform::Log("problematic pgn: " + pgn);
      return moves;
    }
    moves.push_back(move);
    // Played only after matching, because the text describes the move from the position before it.
    board.MakeMove(move);
  }
  return moves;
}

std::vector<Move> PGNLoader::MovesFromPGN(std::string_view pgn, int maxPlyCount) {
  std::string text(pgn);
  for (char& c : text)
    if (c == '\n') c = ' ';

  std::vector<std::string> algebraicMoves;
  size_t start = 0;
  // The limit counts kept tokens, not move numbers: with 2, "1. e4 e5 2. Nf3" stops after e5, and
  // 0 keeps nothing.
  while (start <= text.size() && static_cast<int>(algebraicMoves.size()) < maxPlyCount) {
    size_t end = text.find(' ', start);
    // The last token has no space after it; ending it at size() puts start past the end, which
    // stops the loop.
    if (end == std::string::npos) end = text.size();
    const std::string_view piece = Trim(std::string_view(text).substr(start, end - start));
    start = end + 1;
    // Repeated spaces give empty pieces, and a dot marks a move number such as "12.".
    if (piece.empty() || piece.find('.') != std::string_view::npos) continue;
    if (piece == "1/2-1/2" || piece == "1-0" || piece == "0-1") continue;
    algebraicMoves.emplace_back(piece);
  }
  return MovesFromAlgebraic(algebraicMoves);
}

}  // namespace Chess
