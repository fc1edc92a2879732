#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "chess/board.h"

namespace FuzzSupport {

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// What must come back unchanged after a move is taken back, or after a call that only reads.
struct BoardSnapshot {
  std::string fen;
  uint64_t zobristKey = 0;

  static BoardSnapshot Of(const Chess::Board& board);
  bool operator==(const BoardSnapshot&) const = default;
};

// A broken invariant is a finding: say what broke and abort, so libFuzzer keeps the input.
[[noreturn]] void Fail(std::string_view what);
// `after` names what was done, with `move` when it was a move.
void RequireUnchanged(const BoardSnapshot& before, const Chess::Board& board, std::string_view after,
                      Chess::Move move = Chess::Move::InvalidMove());

// Whether `move` is one of the legal moves of the side to move.
bool IsLegal(Chess::Board& board, Chess::Move move);

}  // namespace FuzzSupport
