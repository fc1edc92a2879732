/*
 * Splits the time left on a clock into a budget for one move.
 */
#include "uci/move_time.h"

#include <algorithm>

namespace Uci {

int64_t MoveTimeMillis(int64_t millisLeft, int64_t incrementMillis, std::optional<int> movesToGo) {
  constexpr int64_t movesWithoutControl = 30;
  constexpr int64_t reserveMillis = 50;
  const int64_t left = std::max<int64_t>(millisLeft, 0);
  const int64_t usable = left - std::min(reserveMillis, left / 10);
  const int64_t moves = movesToGo && *movesToGo > 0 ? *movesToGo : movesWithoutControl;
  // With 60000 ms left, a 1000 ms increment and no control: 59950 / 30 + 750 = 2748 ms.
  const int64_t share = usable / moves + incrementMillis * 3 / 4;
  return std::max<int64_t>(1, std::min(share, usable / 2));
}

}  // namespace Uci
