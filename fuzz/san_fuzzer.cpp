// One SAN move typed against positions chosen to offer every kind of move (castling both ways,
// en passant, promotions by push and by capture, two pieces of a kind reaching one square): the
// reader names a legal move or none, and leaves the board as it found it.
#include <array>
#include <string>

#include "chess/board.h"
#include "chess/pgn_loader.h"
#include "fuzz_support.h"

namespace {

constexpr std::array positions = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/Pp2P3/2N2Q1p/1PPBBPPP/R3K2R b KQkq a3 0 1",
    "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
    "1n2k3/P1P5/8/8/8/8/1p4p1/R3K2R w KQ - 0 1",
    "1n2k3/P1P5/8/8/8/8/1p4p1/R3K2R b - - 0 1",
    "4k3/8/8/R7/8/5N2/8/RN2K3 w - - 0 1",
};

std::array<Chess::Board, positions.size()>& Boards() {
  static std::array<Chess::Board, positions.size()> boards = [] {
    std::array<Chess::Board, positions.size()> loaded;
    for (size_t i = 0; i < positions.size(); i++) loaded[i].LoadPosition(positions[i]);
    return loaded;
  }();
  return boards;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = FuzzSupport::AsText(data, size);
  for (Chess::Board& board : Boards()) {
    const FuzzSupport::BoardSnapshot before = FuzzSupport::BoardSnapshot::Of(board);
    const Chess::Move move = Chess::PGNLoader::MoveFromAlgebraic(board, text);
    FuzzSupport::RequireUnchanged(before, board, "MoveFromAlgebraic");
    if (!move.IsInvalid() && !FuzzSupport::IsLegal(board, move))
      FuzzSupport::Fail("MoveFromAlgebraic named the illegal move " + move.Name() + " in " + before.fen);
  }
  return 0;
}
