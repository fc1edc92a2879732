#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <vector>

#include "chess/board.h"
#include "chess/move.h"

namespace Chess::Game {

// A first move that fails, and the one defence shown to refute it.
struct ProvenTry {
  Move move;
  Move refutation;
};

struct TryLimits {
  // A try whose refutation is not proven within this is left out.
  std::chrono::milliseconds perTry{1500};
  // Past this no further try is proven.
  std::chrono::milliseconds total{6000};
  std::size_t most = 6;
};

// The first moves worth proving as tries, in the order they are shown: the moves players chose
// most often (`mostChosen`, most often first), then every check and capture, the more forcing
// first (checks before quiet captures, the bigger capture first), each move once.
std::vector<Move> TryCandidates(const Board& start, const std::vector<Move>& mostChosen);

// The side to move mates in `mateIn`. Each candidate in turn is proven a try by one defence after
// which no mate within the moves left exists (a capture of the moved piece looked at first, then
// other captures, then checks); a key, a move that leaves no defence (stalemate) and a move whose
// proof did not settle in time are left out. At most `limits.most`, in the candidates' order;
// nothing more once `stop` is set.
std::vector<ProvenTry> ProveTries(const Board& start, int mateIn, const std::vector<Move>& candidates,
                                  const TryLimits& limits, const std::atomic<bool>* stop);

}  // namespace Chess::Game
