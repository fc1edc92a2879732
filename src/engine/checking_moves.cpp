/*
 * Works out from the enemy king outwards which moves of the side to move give check. The
 * constructor records two things: the squares from which each piece type would attack that king,
 * and the pieces whose departure would uncover a slider. Both GivesCheck, which judges one move,
 * and AddCandidates, which collects moves, rely on these, so an object answers only for the
 * position it was built from and must be rebuilt after a move. Geometry comes from line tables
 * computed at compile time. Castling, en passant and promotions fall outside this scheme:
 * GivesCheck plays them on the board, and AddCandidates adds them untested.
 */
#include "engine/checking_moves.h"

#include <array>
#include <bit>

#include "chess/bitboard_utility.h"
#include "chess/piece.h"
#include "chess/precomputed_move_data.h"
#include "chess/slider_attacks.h"
#include "chess/square_attacks.h"

namespace Chess {
namespace {

using Tables = PrecomputedMoveData;

// Indexed by two squares. `line` runs from edge to edge through both, `between` holds the squares
// strictly inside. Both stay zero when the squares share no rank, file or diagonal, or are the
// same square.
struct LineTables {
  std::array<std::array<uint64_t, 64>, 64> line{};
  std::array<std::array<uint64_t, 64>, 64> between{};
};

constexpr bool OnBoard(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }

// Walked square by square from each square in the eight directions: a few thousand steps, once.
constexpr LineTables ComputeLineTables() {
  // Read in columns: the first four pairs are the straight directions, the last four the
  // diagonals.
  constexpr int fileSteps[8] = {0, 0, -1, 1, -1, 1, 1, -1};
  constexpr int rankSteps[8] = {1, -1, 0, 0, 1, -1, 1, -1};
  LineTables tables;
  for (int from = 0; from < 64; from++) {
    for (int direction = 0; direction < 8; direction++) {
      const int fileStep = fileSteps[direction], rankStep = rankSteps[direction];
      // The whole line: both ways from `from`, and `from` itself.
      uint64_t full = Bit(from);
      for (int sign = -1; sign <= 1; sign += 2)
        for (int file = from % 8 + sign * fileStep, rank = from / 8 + sign * rankStep; OnBoard(file, rank);
             file += sign * fileStep, rank += sign * rankStep)
          full |= Bit(rank * 8 + file);
      // Stored before `to` is added, so neither end counts as between: from 0 going up the file,
      // square 8 gets nothing, 16 gets {8}, and 24 gets {8, 16}.
      uint64_t passed = 0;
      for (int file = from % 8 + fileStep, rank = from / 8 + rankStep; OnBoard(file, rank);
           file += fileStep, rank += rankStep) {
        const int to = rank * 8 + file;
        tables.line[from][to] = full;
        tables.between[from][to] = passed;
        passed |= Bit(to);
      }
    }
  }
  return tables;
}

constexpr LineTables lineTables = ComputeLineTables();

}  // namespace

// Attacks are symmetric, so looking out from the king as a bishop or rook finds the squares from
// which such a piece would see it, up to and including the first piece on each ray.
CheckingMoves::CheckingMoves(const Board& board) {
  const int us = board.ColourToMoveIndex;
  const int them = 1 - us;
  kingSquare = board.KingSquare[them];
  const uint64_t occupancy = board.colourBitboards[0] | board.colourBitboards[1];
  const uint64_t diagonal = SliderAttacks::Bishop(kingSquare, occupancy);
  const uint64_t orthogonal = SliderAttacks::Rook(kingSquare, occupancy);
  // A pawn of the king's own colour standing on the king's square would attack exactly the squares
  // from which our pawns attack the king, hence `them` and not `us`.
  checkSquares[Piece::Pawn] = Tables::pawnAttackBitboards[kingSquare][them];
  checkSquares[Piece::Knight] = Tables::knightAttackBitboards[kingSquare];
  checkSquares[Piece::Bishop] = diagonal;
  checkSquares[Piece::Rook] = orthogonal;
  checkSquares[Piece::Queen] = diagonal | orthogonal;

  // A slider on a line to the king with exactly one piece between, ours: that piece discovers.
  const uint64_t ours = board.colourBitboards[us];
  auto addDiscoverers = [&](const PieceList& sliders, bool alongDiagonals, bool alongLines) {
    for (int i = 0; i < sliders.Count(); i++) {
      const int slider = sliders[i];
      const uint64_t line = lineTables.line[kingSquare][slider];
      if (line == 0) continue;
      // The two squares are known to share a line here, so differing in both file and rank means a
      // diagonal. A rook on a diagonal, or a bishop on a file, uncovers nothing.
      const bool diagonalLine = (kingSquare % 8 != slider % 8) && (kingSquare / 8 != slider / 8);
      if (diagonalLine ? !alongDiagonals : !alongLines) continue;
      const uint64_t blockers = lineTables.between[kingSquare][slider] & occupancy;
      // Clearing the lowest bit leaves zero only for a single blocker. Two blockers still shield
      // the king after one moves, and an enemy blocker is not ours to move.
      if (blockers != 0 && (blockers & (blockers - 1)) == 0 && (blockers & ours) != 0) discoverers |= blockers;
    }
  };
  addDiscoverers(board.bishops[us], true, false);
  addDiscoverers(board.rooks[us], false, true);
  addDiscoverers(board.queens[us], true, true);
}

uint64_t CheckingMoves::CheckingTargets(int from, int pieceType, uint64_t reach) const {
  uint64_t targets = reach & checkSquares[pieceType];
  // A discoverer checks wherever it leaves the line, whatever its type. With the king on 60, a
  // rook on 4 and a pawn on 28, the push to 36 stays on the file and uncovers nothing, while a
  // capture on 35 does.
  if ((discoverers & Bit(from)) != 0) targets |= reach & ~lineTables.line[kingSquare][from];
  return targets;
}

void CheckingMoves::AddCandidates(const Board& board, MoveList& moves) const {
  const int us = board.ColourToMoveIndex;
  // The king's own square is never a target: a position where it could be taken is not reached.
  const uint64_t open = ~board.colourBitboards[us] & ~Bit(kingSquare);
  const uint64_t occupancy = board.colourBitboards[0] | board.colourBitboards[1];
  auto addTargets = [&](int from, uint64_t targets) {
    for (; targets != 0; targets &= targets - 1) moves.Add(Move(from, std::countr_zero(targets)));
  };
  // A king cannot attack the other king, so its ordinary steps matter only when it is itself the
  // discoverer and steps off the line.
  const int ourKing = board.KingSquare[us];
  if ((discoverers & Bit(ourKing)) != 0)
    addTargets(ourKing, Tables::kingAttackBitboards[ourKing] & open & ~lineTables.line[kingSquare][ourKing]);
  AddCastlingCandidates(board, moves);
  const PieceList& knights = board.knights[us];
  for (int i = 0; i < knights.Count(); i++) {
    const int knight = knights[i];
    addTargets(knight, CheckingTargets(knight, Piece::Knight, Tables::knightAttackBitboards[knight] & open));
  }
  // `reach` gives the attacks for the piece type. They may end on a piece of either colour, and
  // `open` then removes our own pieces and the enemy king.
  auto addSliders = [&](const PieceList& sliders, int pieceType, uint64_t (*reach)(int, uint64_t)) {
    for (int i = 0; i < sliders.Count(); i++)
      addTargets(sliders[i], CheckingTargets(sliders[i], pieceType, reach(sliders[i], occupancy) & open));
  };
  addSliders(board.bishops[us], Piece::Bishop, SliderAttacks::Bishop);
  addSliders(board.rooks[us], Piece::Rook, SliderAttacks::Rook);
  addSliders(board.queens[us], Piece::Queen, SliderAttacks::Queen);
  AddPawnCandidates(board, moves);
}

// First narrows the pawns to those that might matter, then tests each push and capture separately.
// The filter may let through too many pawns, but one it leaves out loses its moves.
void CheckingMoves::AddPawnCandidates(const Board& board, MoveList& moves) const {
  const int us = board.ColourToMoveIndex;
  const bool white = us == Board::WhiteIndex;
  const int push = white ? 8 : -8;
  const int startRank = white ? 1 : 6;
  const int lastRank = white ? 7 : 0;
  const uint64_t occupancy = board.colourBitboards[0] | board.colourBitboards[1];
  const uint64_t enemies = board.colourBitboards[1 - us] & ~Bit(kingSquare);
  // The file is counted from 1, with 0 for none: file 5 gives 4 + 40 = 44 for White and 4 + 16 =
  // 20 for Black.
  const int enPassantSquare = board.EnPassantFile() == 0 ? -1 : board.EnPassantFile() - 1 + 8 * (white ? 5 : 2);
  auto addPromotions = [&](int from, int to) {
    for (const int flag : {Move::Flag::PromoteToQueen, Move::Flag::PromoteToKnight, Move::Flag::PromoteToRook,
                           Move::Flag::PromoteToBishop})
      moves.Add(Move(from, to, flag));
  };
  // Only a few pawns can check: those in front of a slider, those about to promote, those that
  // can take en passant, and those one or two steps or a capture away from a check square.
  uint64_t inReach = discoverers | (white ? 0x00FF000000000000ull : 0x000000000000FF00ull);
  // Origins are found by looking back from the target with the opponent's pawn attacks, the
  // reverse of our own captures.
  if (enPassantSquare >= 0) inReach |= Tables::pawnAttackBitboards[enPassantSquare][1 - us];
  // With the king on 60 and White to move, check square 53 brings in 44 and 46 (captures), 45 (one
  // step) and 37 (two steps); 37 fails the start-rank test later. The range tests matter for a
  // king near the pawns' own side: on 12 its check squares are 3 and 5, and stepping back from
  // them leaves the board.
  for (uint64_t squares = checkSquares[Piece::Pawn]; squares != 0; squares &= squares - 1) {
    const int checkSquare = std::countr_zero(squares);
    inReach |= Tables::pawnAttackBitboards[checkSquare][1 - us];
    if (checkSquare - push >= 0 && checkSquare - push < 64) inReach |= Bit(checkSquare - push);
    if (checkSquare - 2 * push >= 0 && checkSquare - 2 * push < 64) inReach |= Bit(checkSquare - 2 * push);
  }
  const PieceList& pawns = board.pawns[us];
  for (int i = 0; i < pawns.Count(); i++) {
    const int from = pawns[i];
    // A loaded text may stand a pawn on its last rank: it has nowhere to go.
    if ((inReach & Bit(from)) == 0 || from / 8 == lastRank) continue;
    const int one = from + push;
    if ((occupancy & Bit(one)) == 0) {
      if (one / 8 == lastRank) {
        addPromotions(from, one);
      } else {
        if (CheckingTargets(from, Piece::Pawn, Bit(one)) != 0) moves.Add(Move(from, one));
        // Still on the board, since `one` is short of the last rank. The double push is tested
        // apart from the single one because either can check without the other, but both need
        // `one` empty.
        const int two = one + push;
        if (from / 8 == startRank && (occupancy & Bit(two)) == 0 && CheckingTargets(from, Piece::Pawn, Bit(two)) != 0)
          moves.Add(Move(from, two, Move::Flag::PawnTwoForward));
      }
    }
    const uint64_t attacks = Tables::pawnAttackBitboards[from][us];
    for (uint64_t captures = attacks & enemies; captures != 0; captures &= captures - 1) {
      const int to = std::countr_zero(captures);
      if (to / 8 == lastRank)
        addPromotions(from, to);
      else if (CheckingTargets(from, Piece::Pawn, Bit(to)) != 0)
        moves.Add(Move(from, to));
    }
    // Added untested because the captured pawn leaves a third square, which can open a line that
    // `discoverers` knows nothing of.
    if (enPassantSquare >= 0 && (attacks & Bit(enPassantSquare)) != 0)
      moves.Add(Move(from, enPassantSquare, Move::Flag::EnPassantCapture));
  }
}

// As the move generator allows it: the king at home and not in check, the rook in its corner, the
// squares between empty, and the square the king passes not attacked (the caller tests the one it
// lands on).
void CheckingMoves::AddCastlingCandidates(const Board& board, MoveList& moves) const {
  const int us = board.ColourToMoveIndex;
  const bool white = us == Board::WhiteIndex;
  // Brings either side's rights down to the same two bits, 1 for the king side and 2 for the queen
  // side: a value of 8 becomes 2 for Black, the queen side alone.
  const int rights = white ? board.CastlingRights() & 3 : board.CastlingRights() >> 2;
  const int home = white ? 4 : 60;
  if (rights == 0 || board.KingSquare[us] != home || IsAttacked(board, home, 1 - us)) return;
  const uint64_t occupancy = board.colourBitboards[0] | board.colourBitboards[1];
  const int rook = Piece::Rook | (white ? Piece::White : Piece::Black);
  if ((rights & 1) != 0 && board.Square[home + 3] == rook && (occupancy & (Bit(home + 1) | Bit(home + 2))) == 0 &&
      !IsAttacked(board, home + 1, 1 - us))
    moves.Add(Move(home, home + 2, Move::Flag::Castling));
  // Three squares must be empty for the rook's path, though the king crosses only one of them and
  // lands on the next; `home - 3` may therefore be attacked.
  if ((rights & 2) != 0 && board.Square[home - 4] == rook &&
      (occupancy & (Bit(home - 1) | Bit(home - 2) | Bit(home - 3))) == 0 && !IsAttacked(board, home - 1, 1 - us))
    moves.Add(Move(home, home - 2, Move::Flag::Castling));
}

// Plays flagged moves on `board` and takes them back, so the position is unchanged on return.
// Other moves are judged with the piece still on its start square, and must not have been made
// yet.
bool CheckingMoves::GivesCheck(Board& board, Move move) const {
  const int flag = move.MoveFlag();
  // Castling, en passant and promotions change more than one square's piece: rare enough to try.
  if (flag != Move::Flag::None && flag != Move::Flag::PawnTwoForward) {
    board.MakeMove(move, true);
    // After the move the opponent is to move, so this asks about the king we are attacking.
    const bool check = SideToMoveInCheck(board);
    board.UnmakeMove(move, true);
    return check;
  }
  const int from = move.StartSquare();
  const int to = move.TargetSquare();
  // For a king move the direct test is false, as the king's entry in `checkSquares` is left at
  // zero; it can still check by discovery.
  return ChecksDirectly(Piece::PieceType(board.Square[from]), to) || ChecksByDiscovery(from, to);
}

// A discoverer stands between slider and king and can pass neither, so a move along the line
// leaves it blocking.
bool CheckingMoves::ChecksByDiscovery(int from, int to) const {
  return (discoverers & Bit(from)) != 0 && (lineTables.line[kingSquare][from] & Bit(to)) == 0;
}

}  // namespace Chess
