#include "puzzle/catalogue/motif_tags.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

#include "chess/bitboard_utility.h"
#include "chess/board_representation.h"
#include "chess/move_generator.h"
#include "chess/piece.h"
#include "chess/precomputed_move_data.h"
#include "chess/slider_attacks.h"

namespace Chess::Game {
namespace {

using Tables = PrecomputedMoveData;
using BR = BoardRepresentation;

int ColourIndexOf(int piece) { return Piece::IsColour(piece, Piece::White) ? Board::WhiteIndex : Board::BlackIndex; }

// The squares the piece on `from` attacks over `occupancy`.
uint64_t AttacksFrom(const Board& board, int from, uint64_t occupancy) {
  const int piece = board.Square[from];
  switch (Piece::PieceType(piece)) {
    case Piece::King: return Tables::kingAttackBitboards[from];
    case Piece::Knight: return Tables::knightAttackBitboards[from];
    case Piece::Pawn: return Tables::pawnAttackBitboards[from][ColourIndexOf(piece)];
    case Piece::Bishop: return SliderAttacks::Bishop(from, occupancy);
    case Piece::Rook: return SliderAttacks::Rook(from, occupancy);
    case Piece::Queen: return SliderAttacks::Queen(from, occupancy);
    default: return 0;
  }
}

// The squares holding a piece of the colour that attacks `square` over `occupancy`.
uint64_t AttackersOf(const Board& board, int square, int colourIndex, uint64_t occupancy) {
  uint64_t attackers = 0;
  for (uint64_t pieces = board.colourBitboards[colourIndex] & occupancy; pieces != 0; pieces &= pieces - 1) {
    const int from = std::countr_zero(pieces);
    if ((AttacksFrom(board, from, occupancy) & Bit(square)) != 0) attackers |= Bit(from);
  }
  return attackers;
}

int Value(int pieceType) {
  switch (pieceType) {
    case Piece::Pawn: return 1;
    case Piece::Knight:
    case Piece::Bishop: return 3;
    case Piece::Rook: return 5;
    case Piece::Queen: return 9;
    default: return 0;
  }
}

bool OnEdge(int square) {
  const int file = BR::FileIndex(square);
  const int rank = BR::RankIndex(square);
  return file == 0 || file == 7 || rank == 0 || rank == 7;
}

// The mated side's king with what stands and what attacks around it.
struct MatedKing {
  const Board& board;
  int square;
  int colourIndex;     // the mated side
  uint64_t field;      // the squares next to the king, on the board
  uint64_t own;        // of them, those its own pieces hold
  uint64_t checkers;   // the attacker's pieces that give check
  uint64_t occupancyWithoutKing;

  explicit MatedKing(const Board& mated)
      : board(mated),
        square(mated.KingSquare[mated.ColourToMoveIndex]),
        colourIndex(mated.ColourToMoveIndex),
        field(Tables::kingAttackBitboards[square]),
        own(field & mated.colourBitboards[colourIndex]),
        checkers(AttackersOf(mated, square, 1 - colourIndex, mated.colourBitboards[0] | mated.colourBitboards[1])),
        occupancyWithoutKing((mated.colourBitboards[0] | mated.colourBitboards[1]) & ~Bit(square)) {}

  int Checker() const { return std::countr_zero(checkers); }
  int CheckerType() const { return Piece::PieceType(board.Square[Checker()]); }
  // The attacker's pieces that reach `s` with the king off the board: a king cannot step back
  // along the line it is checked on.
  uint64_t Guards(int s) const { return AttackersOf(board, s, 1 - colourIndex, occupancyWithoutKing); }
  // A king on the first or last rank stands on a rank edge (a corner counts as one); otherwise on
  // the a- or h-file.
  bool RankEdge() const { return BR::RankIndex(square) == 0 || BR::RankIndex(square) == 7; }
  // The king's neighbours on its edge's line.
  uint64_t AlongEdge() const {
    uint64_t squares = 0;
    for (uint64_t f = field; f != 0; f &= f - 1) {
      const int s = std::countr_zero(f);
      if (RankEdge() ? BR::RankIndex(s) == BR::RankIndex(square) : BR::FileIndex(s) == BR::FileIndex(square))
        squares |= Bit(s);
    }
    return squares;
  }
};

// Every square of the king's field (its own included) is taken once only: blocked by its own piece
// that nothing attacks, or attacked by exactly one piece.
bool IsPure(const MatedKing& king) {
  if (std::popcount(king.checkers) != 1) return false;
  for (uint64_t f = king.field; f != 0; f &= f - 1) {
    const int s = std::countr_zero(f);
    const int guards = std::popcount(king.Guards(s));
    if ((king.own & Bit(s)) != 0 ? guards != 0 : guards != 1) return false;
  }
  return true;
}

// A pure mate in which every piece of the attacker but its king and pawns takes part.
bool IsModel(const MatedKing& king) {
  if (!IsPure(king)) return false;
  uint64_t helpers = king.checkers;
  for (uint64_t f = king.field; f != 0; f &= f - 1) helpers |= king.Guards(std::countr_zero(f));
  const Board& board = king.board;
  for (uint64_t pieces = board.colourBitboards[1 - king.colourIndex]; pieces != 0; pieces &= pieces - 1) {
    const int s = std::countr_zero(pieces);
    const int type = Piece::PieceType(board.Square[s]);
    if (type != Piece::King && type != Piece::Pawn && (helpers & Bit(s)) == 0) return false;
  }
  return true;
}

bool IsSmothered(const MatedKing& king) {
  return std::popcount(king.checkers) == 1 && king.CheckerType() == Piece::Knight && king.own == king.field;
}

// Checked along the edge it stands on, by a rook or queen, its way off the edge shut by its own men.
bool IsEdgeLineMate(const MatedKing& king) {
  if (!OnEdge(king.square) || std::popcount(king.checkers) != 1) return false;
  const int type = king.CheckerType();
  if (type != Piece::Rook && type != Piece::Queen) return false;
  const int checker = king.Checker();
  const bool alongEdge = king.RankEdge() ? BR::RankIndex(checker) == BR::RankIndex(king.square)
                                         : BR::FileIndex(checker) == BR::FileIndex(king.square);
  if (!alongEdge) return false;
  const uint64_t inward = king.field & ~king.AlongEdge();
  return inward != 0 && (inward & ~king.own) == 0;
}

bool IsBackRank(const MatedKing& king) {
  const int homeRank = king.colourIndex == Board::WhiteIndex ? 0 : 7;
  return BR::RankIndex(king.square) == homeRank && IsEdgeLineMate(king);
}

// The two squares beside the king along its edge are its own men; the queen mates from across.
bool IsEpaulette(const MatedKing& king) {
  if (!OnEdge(king.square) || std::popcount(king.checkers) != 1 || king.CheckerType() != Piece::Queen) return false;
  const uint64_t beside = king.AlongEdge();
  const int checker = king.Checker();
  const bool across = king.RankEdge() ? BR::FileIndex(checker) == BR::FileIndex(king.square)
                                      : BR::RankIndex(checker) == BR::RankIndex(king.square);
  return std::popcount(beside) == 2 && (beside & ~king.own) == 0 && across;
}

bool KnightGuards(const MatedKing& king, uint64_t squares) {
  for (uint64_t f = squares; f != 0; f &= f - 1) {
    const uint64_t guards = king.Guards(std::countr_zero(f));
    for (uint64_t g = guards; g != 0; g &= g - 1)
      if (Piece::PieceType(king.board.Square[std::countr_zero(g)]) == Piece::Knight) return true;
  }
  return false;
}

// Rook or queen along the king's edge file, a knight guarding its escape inwards, and its own man
// beside it: Kh7, Ne7, Rh-file, g7 pawn.
bool IsAnastasia(const MatedKing& king) {
  const int file = BR::FileIndex(king.square);
  if ((file != 0 && file != 7) || std::popcount(king.checkers) != 1) return false;
  const int type = king.CheckerType();
  if ((type != Piece::Rook && type != Piece::Queen) || BR::FileIndex(king.Checker()) != file) return false;
  const int inward = file == 0 ? 1 : -1;
  const int beside = king.square + inward;
  if ((king.own & Bit(beside)) == 0) return false;
  return KnightGuards(king, king.field & ~king.own);
}

// In the corner, a rook next to the king checks, guarded by a knight.
bool IsArabian(const MatedKing& king) {
  const int file = BR::FileIndex(king.square);
  const int rank = BR::RankIndex(king.square);
  if ((file != 0 && file != 7) || (rank != 0 && rank != 7) || std::popcount(king.checkers) != 1) return false;
  if (king.CheckerType() != Piece::Rook || (king.field & Bit(king.Checker())) == 0) return false;
  const uint64_t rookGuards = AttackersOf(king.board, king.Checker(), 1 - king.colourIndex, king.occupancyWithoutKing);
  for (uint64_t g = rookGuards; g != 0; g &= g - 1)
    if (Piece::PieceType(king.board.Square[std::countr_zero(g)]) == Piece::Knight) return true;
  return false;
}

// Two bishops on crossing diagonals: one checks, the other shuts the king's squares with its own men.
bool IsBoden(const MatedKing& king) {
  if (std::popcount(king.checkers) != 1 || king.CheckerType() != Piece::Bishop) return false;
  if (std::popcount(king.own) < 2) return false;
  bool otherBishop = false;
  for (uint64_t f = king.field & ~king.own; f != 0; f &= f - 1) {
    const uint64_t guards = king.Guards(std::countr_zero(f));
    if (guards == 0) return false;
    for (uint64_t g = guards; g != 0; g &= g - 1) {
      const int s = std::countr_zero(g);
      if (Piece::PieceType(king.board.Square[s]) != Piece::Bishop) return false;
      if (s != king.Checker()) otherBishop = true;
    }
  }
  return otherBishop;
}

const char* PieceWord(int type) {
  switch (type) {
    case Piece::King: return "king";
    case Piece::Queen: return "queen";
    case Piece::Rook: return "rook";
    case Piece::Bishop: return "bishop";
    case Piece::Knight: return "knight";
    default: return "pawn";
  }
}

void KeyTags(Board& board, Move key, std::vector<std::string>& tags) {
  const int captured = board.Square[key.TargetSquare()];
  const int flag = key.MoveFlag();
  const bool enPassant = flag == Move::Flag::EnPassantCapture;
  const bool castling = flag == Move::Flag::Castling;
  const bool capture = captured != Piece::None || enPassant;
  board.MakeMove(key);
  MoveGenerator generator;
  const MoveList replies = generator.GenerateMoves(board);
  const bool check = generator.InCheck();
  const int target = key.TargetSquare();
  const int landedValue = Value(Piece::PieceType(board.Square[target]));
  // Offered: the defender may take the piece, worth more than what it took, and lose less by it:
  // with a cheaper piece, or with any piece when nothing takes back.
  bool sacrifice = false;
  if (landedValue >= 3 && landedValue > Value(Piece::PieceType(captured))) {
    const uint64_t occupancy = board.colourBitboards[0] | board.colourBitboards[1];
    for (const Move reply : replies) {
      if (reply.TargetSquare() != target) continue;
      const int taker = Value(Piece::PieceType(board.Square[reply.StartSquare()]));
      const bool retaken =
          AttackersOf(board, target, 1 - board.ColourToMoveIndex, occupancy & ~Bit(reply.StartSquare())) != 0;
      if (taker < landedValue || !retaken) sacrifice = true;
    }
  }
  board.UnmakeMove(key);
  if (!check && !capture && !key.IsPromotion() && !castling) tags.emplace_back("key-quiet");
  if (check) tags.emplace_back("key-check");
  if (capture) tags.emplace_back("key-capture");
  if (sacrifice) tags.emplace_back("key-sacrifice");
  if (key.IsPromotion()) tags.emplace_back(flag == Move::Flag::PromoteToQueen ? "key-promotion" : "key-underpromotion");
  if (castling) tags.emplace_back("key-castling");
  if (enPassant) tags.emplace_back("key-en-passant");
}

void MateTags(Board& mated, Move last, std::vector<std::string>& tags) {
  const MatedKing king(mated);
  const int mover = mated.Square[last.TargetSquare()];
  tags.push_back(std::string("mate-by-") + PieceWord(Piece::PieceType(mover)));
  const std::pair<const char*, bool> patterns[] = {
      {"double-check", std::popcount(king.checkers) >= 2},
      {"discovered-check", (king.checkers & ~Bit(last.TargetSquare())) != 0},
      {"smothered", IsSmothered(king)},
      {"back-rank", IsBackRank(king)},
      {"corridor", !IsBackRank(king) && IsEdgeLineMate(king)},
      {"epaulette", IsEpaulette(king)},
      {"anastasia", IsAnastasia(king)},
      {"arabian", IsArabian(king)},
      {"boden", IsBoden(king)},
      {"pure-mate", IsPure(king)},
      {"model-mate", IsModel(king)},
  };
  for (const auto& [name, holds] : patterns)
    if (holds) tags.emplace_back(name);
}

}  // namespace

std::vector<std::string> MotifTags(const std::string& start, const std::vector<Move>& line) {
  std::vector<std::string> tags;
  if (line.empty()) return tags;
  Board board;
  board.LoadPosition(start);
  KeyTags(board, line.front(), tags);
  for (const Move move : line) board.MakeMove(move);
  MateTags(board, line.back(), tags);
  return tags;
}

const std::vector<std::string>& AllMotifTags() {
  static const std::vector<std::string> all = {
      "key-quiet", "key-check", "key-capture", "key-sacrifice", "key-promotion", "key-underpromotion",
      "key-castling", "key-en-passant", "mate-by-king", "mate-by-queen", "mate-by-rook", "mate-by-bishop",
      "mate-by-knight", "mate-by-pawn", "double-check", "discovered-check", "smothered", "back-rank", "corridor",
      "epaulette", "anastasia", "arabian", "boden", "pure-mate", "model-mate"};
  return all;
}

}  // namespace Chess::Game
