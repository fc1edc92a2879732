#include "engine/proof_table.h"

#include <algorithm>

namespace Chess {
namespace {

// A key of 0 marks an empty slot; the one position that hashes to 0 is simply never stored.
constexpr uint64_t emptyKey = 0;

// How much search a result stands for: the deeper, the more it is worth keeping.
int Depth(const Proof& proof) {
  return std::max(proof.refutedUpTo, proof.provenWithin == Proof::unproven ? uint8_t{0} : proof.provenWithin);
}

}  // namespace

ProofTable::ProofTable(size_t maxEntries) : entries(initialEntries), maxEntries(std::max(maxEntries, initialEntries)) {}

const Proof* ProofTable::Find(uint64_t key) const {
  for (size_t probe = 0; probe < probeLength; probe++) {
    const Proof& slot = entries[SlotOf(key, probe)];
    if (slot.key == key && key != emptyKey) return &slot;
    if (slot.key == emptyKey) return nullptr;
  }
  return nullptr;
}

Proof& ProofTable::Entry(uint64_t key) {
  for (;;) {
    if (used * 2 >= entries.size() && entries.size() < maxEntries) Grow();
    Proof* weakest = nullptr;
    for (size_t probe = 0; probe < probeLength; probe++) {
      Proof& slot = entries[SlotOf(key, probe)];
      if (slot.key == key) return slot;
      if (slot.key == emptyKey) {
        used++;
        slot = Proof{key};
        return slot;
      }
      if (!weakest || Depth(slot) < Depth(*weakest)) weakest = &slot;
    }
    // A crowded run of slots below the cap is a reason to grow, not to forget.
    if (entries.size() < maxEntries) {
      Grow();
      continue;
    }
    *weakest = Proof{key};
    return *weakest;
  }
}

void ProofTable::Grow() {
  std::vector<Proof> old(entries.size() * 2);
  old.swap(entries);
  used = 0;
  for (const Proof& proof : old)
    if (proof.key != emptyKey) Entry(proof.key) = proof;
}

}  // namespace Chess
