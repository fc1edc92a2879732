#pragma once
#include <cstdint>
#include <vector>

#include "chess/move.h"

namespace Chess {

// What a mate proof has settled about one position, keyed by its Zobrist key. For the attacker to
// move: it mates within `provenWithin` moves and not within `refutedUpTo`. For the defender to move
// (the attacker's moves counted from after the reply): it is mated within `provenWithin` whatever
// it plays, and escapes every mate within `refutedUpTo`. `move` is the move that settled the latest
// of these, the one to try first next time: the mating move, or the reply that escapes.
struct Proof {
  static constexpr uint8_t unproven = UINT8_MAX;

  uint64_t key = 0;
  uint8_t provenWithin = unproven;
  uint8_t refutedUpTo = 0;
  Move move = Move::InvalidMove();
};

// Open addressing over a power-of-two array that starts small (a mate in one never needs more) and
// doubles as it fills, up to a cap (16 MB by default: a phone's share); past the cap a new position
// takes the slot of the shallowest result near it. Forgetting costs only time: nothing is ever
// claimed that was not proven.
class ProofTable {
 public:
  explicit ProofTable(size_t maxEntries = size_t{1} << 20);

  // The position's entry, or nullptr when nothing is known about it.
  const Proof* Find(uint64_t key) const;
  // The position's entry, made when missing (perhaps in place of a shallower one).
  Proof& Entry(uint64_t key);

 private:
  static constexpr size_t probeLength = 4;
  static constexpr size_t initialEntries = size_t{1} << 10;

  size_t SlotOf(uint64_t key, size_t probe) const { return (key + probe) & (entries.size() - 1); }
  void Grow();

  std::vector<Proof> entries;
  size_t used = 0;
  size_t maxEntries;
};

}  // namespace Chess
