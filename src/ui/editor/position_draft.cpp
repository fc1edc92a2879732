/*
 * Holds the position being edited and converts it to and from FEN. Refusal checks the same text
 * that Fen gives the solver, and Paste checks its text before it changes a field. Changes to the
 * draft reset the en-passant field, which only Paste can fill.
 */
#include "ui/editor/position_draft.h"

#include <algorithm>

#include "chess/fen_utility.h"
#include "chess/position_check.h"
#include "chess/text.h"

namespace Kora {

// `square` must be 0 to 63; it is not checked.
void PositionDraft::Put(int square, char piece) {
  squares_[square] = piece;
  enPassant_ = "-";
}

void PositionDraft::Move(int from, int to) {
  if (from == to || squares_[from] == ' ') return;
  squares_[to] = squares_[from];
  squares_[from] = ' ';
  enPassant_ = "-";
}

// The side to move stays as it was.
void PositionDraft::Clear() {
  squares_ = Empty();
  castling_ = {};
  enPassant_ = "-";
}

void PositionDraft::SetWhiteToMove(bool white) {
  whiteToMove_ = white;
  enPassant_ = "-";
}

void PositionDraft::SetCastlingRight(int index, bool allowed) {
  castling_[index] = allowed;
  enPassant_ = "-";
}

// Rights 0 and 3 alone give "Kq". The move counters are fixed at 0 and 1, so those of a pasted FEN
// are not kept.
std::string PositionDraft::Fen() const {
  std::string fen = Chess::FenUtility::PlacementFen(squares_);
  fen += whiteToMove_ ? " w " : " b ";
  std::string rights;
  for (int i = 0; i < 4; i++)
    if (castling_[i]) rights += castlingLetters[i];
  fen += rights.empty() ? "-" : rights;
  return fen + " " + enPassant_ + " 0 1";
}

std::optional<std::string> PositionDraft::Refusal() const { return Chess::FindPositionProblem(Fen()); }

std::optional<std::string> PositionDraft::Paste(std::string_view text) {
  std::string oneLine(text);
  std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
  const std::vector<std::string_view> words = Chess::Text::Words(oneLine);
  if (words.empty()) return std::string("the clipboard holds no text");
  // The reader takes missing castling for every right; a FEN cut short castles nowhere.
  constexpr std::string_view defaults[] = {"", "w", "-", "-", "0", "1"};
  std::string fen;
  // A placement followed only by "b" becomes that placement with "b - - 0 1"; words after the
  // sixth are dropped.
  for (size_t i = 0; i < 6; i++) fen += (i ? " " : "") + std::string(i < words.size() ? words[i] : defaults[i]);
  if (std::optional<std::string> refusal = Chess::FindPositionProblem(fen)) return refusal;
  const Chess::FenUtility::LoadedPositionInfo info = Chess::FenUtility::PositionFromFen(fen);
  for (int square = 0; square < 64; square++) squares_[square] = Chess::FenUtility::SymbolFromPiece(info.squares[square]);
  whiteToMove_ = info.whiteToMove;
  castling_ = {info.whiteCastleKingside, info.whiteCastleQueenside, info.blackCastleKingside, info.blackCastleQueenside};
  // A square that EnPassantFileUsable rejects is stored as "-".
  enPassant_ = words.size() > 3 && Chess::EnPassantFileUsable(info) ? std::string(words[3]) : "-";
  return std::nullopt;
}

}  // namespace Kora
