#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Kora {

// The position on the editor's board as the player builds it: a FEN letter per square (' ' for
// none, a1 = 0), the side to move and the four castling rights. Any placement may be drafted; the
// rules core says whether it is a position (Refusal) before the solver sees it.
class PositionDraft {
 public:
  static constexpr std::string_view pieceLetters = "KQRBNPkqrbnp";
  // The castling rights in FEN order: white kingside, white queenside, black kingside, black queenside.
  static constexpr std::string_view castlingLetters = "KQkq";

  char PieceOn(int square) const { return squares_[square]; }
  // `piece` a letter of pieceLetters, or ' ' to empty the square.
  void Put(int square, char piece);
  // The piece leaves `from` for `to` (taking what stood there); nothing happens from an empty square.
  void Move(int from, int to);
  void Clear();

  bool WhiteToMove() const { return whiteToMove_; }
  void SetWhiteToMove(bool white);
  bool CastlingRight(int index) const { return castling_[index]; }
  void SetCastlingRight(int index, bool allowed);

  std::string Fen() const;
  // What makes the draft no position the rules core accepts, in its words; nothing when it is one.
  std::optional<std::string> Refusal() const;
  // Takes a FEN the player pasted (surrounding blanks and line breaks ignored; fields left out
  // mean White to move, no castling, no en passant). Returns the refusal and keeps the draft as it was when the
  // text is no position the rules core accepts.
  std::optional<std::string> Paste(std::string_view text);

 private:
  std::array<char, 64> squares_ = Empty();
  bool whiteToMove_ = true;
  std::array<bool, 4> castling_{};
  // A pasted position's en-passant field, kept until the draft changes: any edit makes it stale.
  std::string enPassant_ = "-";

  static std::array<char, 64> Empty() {
    std::array<char, 64> squares;
    squares.fill(' ');
    return squares;
  }
};

}  // namespace Kora
