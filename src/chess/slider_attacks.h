#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace Chess {

// Rook and bishop attacks for any occupancy in one lookup ("magic" bitboards): the occupied squares
// that can block a slider on its square are gathered by one multiplication into an index of its
// own attack table. The tables are built at start-up and then shared read-only.
class SliderAttacks {
 public:
  // The squares a slider reaches from `square`: up to each edge, or up to and including the first
  // occupied square.
  static uint64_t Rook(int square, uint64_t occupancy) { return Lookup(tables.rook[square], occupancy); }
  static uint64_t Bishop(int square, uint64_t occupancy) { return Lookup(tables.bishop[square], occupancy); }
  static uint64_t Queen(int square, uint64_t occupancy) { return Rook(square, occupancy) | Bishop(square, occupancy); }

 private:
  struct Entry {
    uint64_t blockers = 0;  // the squares that can block, board edges left out
    uint64_t magic = 0;
    int shift = 0;
    const uint64_t* attacks = nullptr;
  };
  struct Tables {
    Tables();
    std::array<Entry, 64> rook;
    std::array<Entry, 64> bishop;
    std::vector<uint64_t> attacks;
  };

  static uint64_t Lookup(const Entry& entry, uint64_t occupancy) {
    return entry.attacks[((occupancy & entry.blockers) * entry.magic) >> entry.shift];
  }

  static const Tables tables;
};

}  // namespace Chess
