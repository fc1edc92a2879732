#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chess/move.h"
#include "uci_engine.h"

namespace Tools {

// A stored line as the referee sees it: the position and the moves of the record.
struct RefereeTask {
  std::string fen;
  int mateIn = 1;
  std::vector<Chess::Move> solverMoves;
  std::vector<Chess::Move> defenderReplies;
};

struct RefereeVerdict {
  bool confirmed = false;
  std::string reason;  // why not, when not confirmed
};

// Limits for the independent engine, in nodes rather than time, so that a verdict does not depend
// on how busy the machine is: the same record gets the same word on every run. Composed mates in 3
// and 4 take the engine millions of nodes, not thousands.
struct RefereeLimits {
  int64_t confirmNodes = 20'000'000;  // to see every defence after the stored move mated
  int64_t rivalNodes = 1'000'000;     // to look for a second winning move: finding none proves
                                      // nothing (quiet keys can hide longer), our solver does
};

// Checks a stored line with an independent UCI engine: at every solver step with r moves left,
// the defender is mated in exactly r - 1 after the stored move, and no other move (promotions on
// the same squares aside) mates within r. A mate in 1 needs no unique move: any mate wins there.
class Referee {
 public:
  explicit Referee(const std::string& engineExecutable, RefereeLimits limits = {});
  RefereeVerdict Check(const RefereeTask& task);

 private:
  // The engine's last score for the position, searching only `moves` when some are given: the
  // mate distance in moves (negative when the side to move is mated, 0 when it is mated already),
  // or nothing when it saw no mate.
  // The search stops early once `enough` accepts a reported mate distance.
  std::optional<int> MateScore(const std::string& position, const std::string& goLimits,
                               const std::vector<Chess::Move>& moves, const std::function<bool(int)>& enough);

  UciEngine engine;
  RefereeLimits limits;
};

// Checks every task on `processes` engines at once; `progress` is called after each task.
std::vector<RefereeVerdict> CheckAllWithReferee(const std::vector<RefereeTask>& tasks, const std::string& engineExecutable,
                                                int processes, RefereeLimits limits,
                                                const std::function<void(size_t done)>& progress = {});

// Long algebraic form as UCI writes it: e2e4, e7e8q, e1g1 for castling.
std::string UciMoveText(Chess::Move move);

}  // namespace Tools
