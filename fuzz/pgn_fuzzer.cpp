// PGN movetext from a game collection: whatever the text, the reader returns a move list that
// can be replayed move by move from the start position.
#include <string>

#include "chess/board.h"
#include "chess/pgn_loader.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<Chess::Move> moves = Chess::PGNLoader::MovesFromPGN(FuzzSupport::AsText(data, size));
  Chess::Board board;
  board.LoadStartPosition();
  for (size_t i = 0; i < moves.size(); i++) {
    if (!FuzzSupport::IsLegal(board, moves[i]))
      FuzzSupport::Fail("move " + std::to_string(i) + " (" + moves[i].Name() + ") read from the PGN is not legal");
    board.MakeMove(moves[i]);
  }
  return 0;
}
