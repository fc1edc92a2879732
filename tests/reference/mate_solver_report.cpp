// The C++ half of the mate solver's check against Stockfish. Reads lines {"fen": F, "moves": N} and
// answers each with the solver's claims about that position, for Stockfish to test:
//   {"distance": d, "keys": ["e1e2", ...], "refutations": {"a1a2": "h7h6", ...}}
// d is the fewest moves (up to N) in which the side to move mates, 0 for none within N; "keys" are
// every first move that mates in d; "refutations" name, for each other first move, a reply after
// which no mate in d - 1 is left ("" when the move leaves no reply at all: stalemate).
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "chess/board.h"
#include "chess/move_generator.h"
#include "engine/mate_solver.h"
#include "chess/long_algebraic.h"

namespace {

using Chess::Board;
using Chess::Move;

nlohmann::json Report(const std::string& fen, int moves) {
  Board board;
  board.LoadPosition(fen);
  Chess::MateSolver solver;
  const int distance = solver.MateDistance(board, moves);
  nlohmann::json report = {
      {"distance", distance}, {"keys", nlohmann::json::array()}, {"refutations", nlohmann::json::object()}};
  if (distance == 0) return report;
  const std::vector<Move> keys = solver.WinningMoves(board, distance);
  for (const Move key : keys) report["keys"].push_back(Chess::ToLongAlgebraic(key));
  Chess::MoveGenerator generator;
  for (const Move move : generator.GenerateMoves(board)) {
    if (std::find(keys.begin(), keys.end(), move) != keys.end()) continue;
    board.MakeMove(move, true);
    std::string refutation;
    for (const Move reply : generator.GenerateMoves(board)) {
      board.MakeMove(reply, true);
      const bool escapes = distance == 1 || !solver.MatesWithin(board, distance - 1);
      board.UnmakeMove(reply, true);
      if (escapes) {
        refutation = Chess::ToLongAlgebraic(reply);
        break;
      }
    }
    board.UnmakeMove(move, true);
    report["refutations"][Chess::ToLongAlgebraic(move)] = refutation;
  }
  return report;
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    const nlohmann::json request = nlohmann::json::parse(line);
    std::cout << Report(request.at("fen").get<std::string>(), request.at("moves").get<int>()).dump() << std::endl;
  }
  return 0;
}
