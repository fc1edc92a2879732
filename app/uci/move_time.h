#pragma once
#include <cstdint>
#include <optional>

namespace Uci {

// How long a move may take on a chess clock, in milliseconds:
//   reserve  = 50 ms, or a tenth of the time left when that is less: the GUI's and the pipes' share;
//   usable   = time left - reserve;
//   time     = usable / moves to go + 3/4 of the increment,
//              at most usable / 2, at least 1 ms.
// The moves to go are those to the next time control, or 30 when the clock has none to reach
// (sudden death, or an increment only). An equal share of the time keeps the same pace to the end
// of the control, the increment comes back after the move, and half of what is left stays in hand
// however the GUI counts.
int64_t MoveTimeMillis(int64_t millisLeft, int64_t incrementMillis, std::optional<int> movesToGo);

}  // namespace Uci
