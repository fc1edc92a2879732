#pragma once
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "chess/board.h"
#include "chess/board_representation.h"
#include "chess/move.h"
#include "chess/move_list.h"

namespace ChessTest {

// The standard start position, as the tables of cases hold it.
inline constexpr const char* startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// "e4" -> 28. Tests name squares the way a chess player reads the position.
constexpr int Sq(std::string_view name) { return (name[1] - '1') * 8 + (name[0] - 'a'); }

inline Chess::Board LoadedBoard(std::string_view fen) {
  Chess::Board board;
  board.LoadPosition(std::string(fen));
  return board;
}

// "e2-e4", with the promotion piece appended ("e7-e8q") so promotions to different pieces differ.
inline std::string MoveText(Chess::Move move) {
  static constexpr char promotionLetters[] = " kpn brq";
  std::string text = move.Name();
  if (move.IsPromotion()) text += promotionLetters[move.PromotionPieceType()];
  return text;
}

inline std::vector<std::string> MoveTexts(const Chess::MoveList& moves) {
  std::vector<std::string> texts;
  for (Chess::Move move : moves) texts.push_back(MoveText(move));
  return texts;
}

inline bool Contains(const std::vector<std::string>& texts, std::string_view text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The squares of one piece list, in list order.
inline std::vector<int> ListSquares(const Chess::PieceList& list) {
  std::vector<int> squares;
  for (int i = 0; i < list.Count(); i++) squares.push_back(list[i]);
  return squares;
}

// The colour bitboards the board should hold for its squares, read afresh.
inline std::array<uint64_t, 2> ColourBitboardsOf(const std::array<int, 64>& squares) {
  std::array<uint64_t, 2> bitboards{};
  for (int square = 0; square < 64; square++) {
    if (squares[square] == Chess::Piece::None) continue;
    const int colourIndex = Chess::Piece::IsColour(squares[square], Chess::Piece::White) ? 0 : 1;
    bitboards[colourIndex] |= uint64_t{1} << square;
  }
  return bitboards;
}

// Everything make/unmake must restore. Piece lists are compared as sets: a capture or promotion
// taken back may legitimately leave a list in another order.
struct BoardSnapshot {
  std::array<int, 64> squares{};
  bool whiteToMove = true;
  int colourToMove = 0;
  int opponentColour = 0;
  int colourToMoveIndex = 0;
  uint32_t currentGameState = 0;
  std::vector<uint32_t> gameStateHistory;
  std::vector<uint64_t> repetitionHistory;
  int plyCount = 0;
  int fiftyMoveCounter = 0;
  uint64_t zobristKey = 0;
  std::array<int, 2> kingSquares{};
  std::array<uint64_t, 2> colourBitboards{};
  std::vector<std::vector<int>> sortedLists;  // by piece type + colour index * 8

  explicit BoardSnapshot(const Chess::Board& board)
      : squares(board.Square),
        whiteToMove(board.WhiteToMove),
        colourToMove(board.ColourToMove),
        opponentColour(board.OpponentColour),
        colourToMoveIndex(board.ColourToMoveIndex),
        currentGameState(board.currentGameState),
        gameStateHistory(board.gameStateHistory),
        repetitionHistory(board.RepetitionPositionHistory),
        plyCount(board.plyCount),
        fiftyMoveCounter(board.fiftyMoveCounter),
        zobristKey(board.ZobristKey),
        kingSquares(board.KingSquare),
        colourBitboards(board.colourBitboards) {
    for (int index = 0; index < 16; index++) {
      std::vector<int> squaresOfList = ListSquares(board.GetPieceList(index % 8, index / 8));
      std::sort(squaresOfList.begin(), squaresOfList.end());
      sortedLists.push_back(squaresOfList);
    }
  }

  friend bool operator==(const BoardSnapshot&, const BoardSnapshot&) = default;

  friend void PrintTo(const BoardSnapshot& snapshot, std::ostream* out) {
    *out << "{key " << snapshot.zobristKey << ", state " << snapshot.currentGameState << ", ply "
         << snapshot.plyCount << ", fifty " << snapshot.fiftyMoveCounter << ", history "
         << snapshot.gameStateHistory.size() << ", repetitions " << snapshot.repetitionHistory.size()
         << ", kings " << snapshot.kingSquares[0] << "/" << snapshot.kingSquares[1] << "}";
  }
};

}  // namespace ChessTest

namespace Chess {

// Failing expectations show moves by name instead of as raw bytes.
inline void PrintTo(Move move, std::ostream* out) {
  *out << ChessTest::MoveText(move) << " (flag " << move.MoveFlag() << ")";
}

}  // namespace Chess
