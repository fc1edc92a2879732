/*
 * Runs a fixed list of positions through the real search at one depth and adds up the nodes and
 * the wall time. Run loads the shipped settings, forces a fixed depth, then gives each position
 * its own board and search. StartSearch works on the calling thread, so the counters are final
 * once it returns.
 */
#include "engine/search_bench.h"

#include <chrono>
#include <string>

#include "chess/board.h"
#include "engine/ai_settings_file.h"
#include "engine/search.h"

namespace Chess {

// The node total is a sum over this list, so changing an entry changes the signature. The 24 must
// match the entries: a shorter list still compiles and leaves empty strings at the end.
const std::array<std::string_view, 24> SearchBench::positions = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "r1bqkb1r/pp2pppp/2np1n2/8/3NP3/2N5/PPP2PPP/R1BQKB1R w KQkq - 2 6",
    "rnbqkb1r/ppp2ppp/4pn2/3p2B1/2PP4/2N5/PP2PPPP/R2QKBNR b KQkq - 3 4",
    "r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3",
    "r1b2rk1/2q1bppp/p2p1n2/np2p3/3PP3/5N1P/PPBN1PP1/R1BQR1K1 w - - 0 13",
    "r1bq1rk1/pp2ppbp/2np1np1/8/3NP3/2N1BP2/PPPQ2PP/R3KB1R w KQ - 3 9",
    "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
    "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4",
    "r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w KQkq - 1 10",
    "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1",
    "8/8/8/4k3/8/8/8/4K2Q w - - 0 1",
    "8/8/8/8/3k4/8/8/R3K3 w - - 0 1",
    "8/k7/3p4/p2P1p2/P2P1P2/8/8/K7 w - - 0 1",
    "1K1k4/1P6/8/8/8/8/r7/2R5 w - - 0 1",
    "8/1P6/8/8/8/8/6p1/K6k w - - 0 1",
    "8/4P1bk/8/8/8/8/8/4K3 w - - 0 1",
    "7k/5Q2/6K1/8/8/8/8/8 w - - 0 1",
    "8/8/3k4/8/8/4K3/2Q5/5q2 w - - 0 1",
    "2r3k1/pp3ppp/4p3/3pP3/3P2Q1/1P3N2/P4PPP/q4RK1 b - - 0 22",
};

SearchBench::Result SearchBench::Run(int depth) {
  AISettings settings;
  ApplyShippedAISettings(settings);
  // Set after the shipped values are applied, so that the depth asked for wins over theirs.
  settings.useFixedDepthSearch = true;
  settings.depth = depth;

  Result result;
  const auto start = std::chrono::steady_clock::now();
  for (const std::string_view fen : positions) {
    Board board;
    board.LoadPosition(std::string(fen));
    // A search of its own per position: an empty table keeps every count independent of the others.
    Search search(board, settings);
    search.StartSearch();
    result.nodes += static_cast<uint64_t>(search.numNodes + search.numQNodes);
  }
  // One clock spans the whole loop, so the time includes loading the boards and building each
  // search.
  result.millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  return result;
}

}  // namespace Chess
