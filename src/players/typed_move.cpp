#include "players/typed_move.h"

#include <cctype>

#include "chess/long_algebraic.h"
#include "chess/pgn_creator.h"
#include "chess/pgn_loader.h"

namespace Chess::Game {
namespace {

// The letters and digits that carry meaning: no check or capture signs, no dashes.
std::string Bare(std::string_view text) {
  std::string bare;
  for (const char c : text)
    if (c != '+' && c != '#' && c != 'x' && c != 'X' && c != '-' && c != ' ') bare += c;
  return bare;
}

// SAN with the first letter as a piece's when it is one of theirs ("nf3" → "Nf3"), castling's
// zeros as letters and a promotion's piece in upper case.
std::string PieceSpelling(std::string_view text) {
  std::string spelled(text);
  for (char& c : spelled)
    if (c == '0' || c == 'o') c = 'O';
  const std::size_t promotion = spelled.find('=');
  if (promotion != std::string::npos && promotion + 1 < spelled.size())
    spelled[promotion + 1] = static_cast<char>(std::toupper(static_cast<unsigned char>(spelled[promotion + 1])));
  if (!spelled.empty() && std::string_view("nbrqk").find(spelled[0]) != std::string_view::npos)
    spelled[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(spelled[0])));
  return spelled;
}

// The SAN reader's move, unless the text leaves out a disambiguation the move needs: the reader
// takes the first piece that fits.
Move FromSan(const Board& board, std::string_view text) {
  Board scratch = board;
  const Move move = PGNLoader::MoveFromAlgebraic(scratch, text);
  if (move.IsInvalid()) return move;
  const std::string needed = Bare(PGNCreator::NotationFromMove(scratch, move));
  return Bare(text).size() < needed.size() ? Move::InvalidMove() : move;
}

}  // namespace

Move TypedMove::Read(const Board& board, std::string_view text) {
  if (text.empty()) return Move::InvalidMove();
  if (const Move move = FromLongAlgebraic(board, text); !move.IsInvalid()) return move;
  // As typed first: "bxc3" is the pawn's when it can.
  if (const Move move = FromSan(board, text); !move.IsInvalid()) return move;
  const std::string spelled = PieceSpelling(text);
  return spelled == text ? Move::InvalidMove() : FromSan(board, spelled);
}

int TypedMove::PromotionChoice(std::string_view text) {
  const std::string bare = Bare(text);
  // Coordinates end in the piece's letter ("e7e8q"); SAN puts it after "=".
  const std::size_t sign = bare.find('=');
  const bool coordinates = bare.size() == 5 && std::isdigit(static_cast<unsigned char>(bare[3]));
  if (sign == std::string::npos && !coordinates) return -1;
  const char piece = static_cast<char>(std::tolower(static_cast<unsigned char>(bare.back())));
  switch (piece) {
    case 'q': return 0;
    case 'r': return 1;
    case 'b': return 2;
    case 'n': return 3;
    default: return -1;
  }
}

}  // namespace Chess::Game
