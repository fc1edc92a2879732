#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chess/move.h"

namespace Chess::Game {

// What the solver proved of a position set up by the player, in the notation the player reads.
struct ProblemVerdict {
  enum class Outcome {
    Mate,    // a forced mate in mateIn
    NoMate,  // none within the limit
    GaveUp,  // the proof ran past what it may spend: nothing is claimed
  };
  Outcome outcome = Outcome::NoMate;
  int mateIn = 0;
  int limit = 0;
  // Every first move that keeps the mate (SAN); more than one makes the problem cooked.
  std::vector<std::string> keys;
  // After a single key: (another mating answer, the defence it answers), both SAN; the first
  // dualsNamed of them, and one more when there are more.
  static constexpr size_t dualsNamed = 2;
  std::vector<std::pair<std::string, std::string>> duals;
  // After a single quiet key: what it threatens (SAN), empty when it threatens nothing or checks.
  std::string threat;
  // After a single key, the proven line: the key, then each defence that holds out longest and the
  // answer that keeps the mate, ending on the mate.
  std::vector<Move> line{};

  bool Sound() const { return outcome == Outcome::Mate && keys.size() == 1 && duals.empty(); }
};

// The position editor's question to the solver, worked out off the frame: started, watched once a
// frame, called off. The screen and the frame loop are the only callers, on one thread.
class ProblemSolving {
 public:
  virtual ~ProblemSolving() = default;
  // Drops any proof still running, then proves the position (a FEN the rules core accepts) for
  // mates of up to `limit` moves.
  virtual void Solve(const std::string& fen, int limit) = 0;
  // From Solve until the verdict is taken or the proof is cancelled.
  virtual bool Solving() const = 0;
  // The mate length being proven now (1 up to the limit), for the progress line.
  virtual int LengthNow() const = 0;
  // The verdict, once; nothing while the proof runs.
  virtual std::optional<ProblemVerdict> TakeVerdict() = 0;
  // Stops the proof and forgets it; returns once its thread has gone.
  virtual void Cancel() = 0;
};

}  // namespace Chess::Game
