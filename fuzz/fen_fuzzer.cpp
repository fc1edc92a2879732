// FEN text as a player's puzzle file or a UCI peer could send it: reading must either load a
// position or raise FenError without touching the board, and a position that passes the check
// must survive making and taking back every move two plies deep.
#include <optional>
#include <string>

#include "chess/board.h"
#include "chess/fen_utility.h"
#include "chess/move_generator.h"
#include "chess/position_check.h"
#include "fuzz_support.h"

namespace {

using FuzzSupport::BoardSnapshot;
using FuzzSupport::RequireUnchanged;

// Placement, side to move, castling and en passant: the text before the fourth space.
std::string_view WithoutClocks(std::string_view fen) {
  size_t space = std::string_view::npos;
  for (int spaces = 0; spaces < 4; spaces++) {
    space = fen.find(' ', space + 1);
    if (space == std::string_view::npos) return fen;
  }
  return fen.substr(0, space);
}

void ExploreTwoPlies(Chess::Board& board) {
  Chess::MoveGenerator rootGenerator;
  Chess::MoveGenerator replyGenerator;
  Chess::MoveList moves;
  Chess::MoveList replies;
  const BoardSnapshot root = BoardSnapshot::Of(board);
  rootGenerator.GenerateMoves(board, moves);
  for (const Chess::Move move : moves) {
    // The first ply as the game plays it (with fifty-move and repetition bookkeeping), the
    // second as the search does.
    board.MakeMove(move);
    const BoardSnapshot afterMove = BoardSnapshot::Of(board);
    replyGenerator.GenerateMoves(board, replies);
    for (const Chess::Move reply : replies) {
      board.MakeMove(reply, true);
      board.UnmakeMove(reply, true);
      RequireUnchanged(afterMove, board, "unmaking the reply", reply);
    }
    board.UnmakeMove(move);
    RequireUnchanged(root, board, "unmaking", move);
  }
}

// Whatever loads, the writer must describe in a text that loads into the same position. The
// clock fields do not round-trip (the fifth field is read as the ply count), so only the first
// four are compared.
void RequireWrittenFenReadsBack(const Chess::Board& board) {
  const std::string written = Chess::FenUtility::CurrentFen(board);
  Chess::Board reread;
  reread.LoadPosition(written);
  const std::string rewritten = Chess::FenUtility::CurrentFen(reread);
  if (WithoutClocks(written) != WithoutClocks(rewritten))
    FuzzSupport::Fail("the written FEN " + written + " reads back as " + rewritten);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string fen(FuzzSupport::AsText(data, size));
  const std::optional<std::string> problem = Chess::FindPositionProblem(fen);

  Chess::Board board;
  board.LoadStartPosition();
  const BoardSnapshot start = BoardSnapshot::Of(board);
  try {
    board.LoadPosition(fen);
  } catch (const Chess::FenError&) {
    RequireUnchanged(start, board, "a failed LoadPosition");
    if (!problem) FuzzSupport::Fail("FindPositionProblem accepted a FEN that LoadPosition rejects");
    return 0;
  }
  RequireWrittenFenReadsBack(board);
  if (!problem) ExploreTwoPlies(board);
  return 0;
}
