#pragma once
#include <array>
#include <span>
#include <vector>

#include "chess/move.h"

namespace Chess {

// The best line below each node of the search in progress, built as the search returns: a node's
// line is the move that raised its alpha followed by the line of the child that move led to. Only
// what the search reports reads it; it decides nothing.
class PrincipalVariationTable {
 public:
  // Lines from nodes deeper than this are not kept (the table keeps depths in 8 bits anyway).
  static constexpr int maxPlies = 256;

  PrincipalVariationTable() : moves(static_cast<size_t>(maxPlies) * maxPlies) {}

  // A node starts with no line of its own.
  void Clear(int ply) {
    if (ply < maxPlies) lengths[ply] = 0;
  }
  // The node at `ply` found its best move so far: that move, then the child's line.
  void Update(int ply, Move move) {
    if (ply >= maxPlies) return;
    Move* row = &moves[static_cast<size_t>(ply) * maxPlies];
    row[0] = move;
    int length = 1;
    if (ply + 1 < maxPlies) {
      const Move* child = &moves[static_cast<size_t>(ply + 1) * maxPlies];
      // At most maxPlies - ply - 1 moves: a line is no longer than the plies below its node.
      for (int i = 0; i < lengths[ply + 1]; i++) row[length++] = child[i];
    }
    lengths[ply] = length;
  }
  std::span<const Move> Line(int ply) const {
    return {&moves[static_cast<size_t>(ply) * maxPlies], static_cast<size_t>(lengths[ply])};
  }

 private:
  // Row p holds the line of the current node at ply p.
  std::vector<Move> moves;
  std::array<int, maxPlies> lengths{};
};

}  // namespace Chess
