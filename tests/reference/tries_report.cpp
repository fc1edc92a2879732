// The C++ half of the tries' check against Stockfish. Reads lines {"fen": F, "moves": N, "key": K}
// and answers each with the tries the game shows after a win there, with no first moves counted:
//   {"tries": [{"try": "e1e2", "refutation": "h7h6", "text": "1.Ke2? h6!"}, ...], "key": "1.Qf7! ..."}
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "chess/board.h"
#include "chess/long_algebraic.h"
#include "chess/move_generator.h"
#include "puzzle/tries/level_tries.h"

namespace {

Chess::Move Named(const std::string& fen, const std::string& uci) {
  Chess::Board board;
  board.LoadPosition(fen);
  Chess::MoveGenerator generator;
  for (const Chess::Move move : generator.GenerateMoves(board))
    if (Chess::ToLongAlgebraic(move) == uci) return move;
  return Chess::Move::InvalidMove();
}

}  // namespace

int main() {
  for (std::string line; std::getline(std::cin, line);) {
    const nlohmann::json question = nlohmann::json::parse(line);
    const std::string fen = question["fen"];
    Chess::Game::TriesQuestion asked{fen, question["moves"], Named(fen, question["key"]), {}, {}};
    const Chess::Game::LevelTriesAnswer answer = Chess::Game::WorkOutTries(asked, {}, nullptr);
    nlohmann::json report = {{"key", answer.key}, {"tries", nlohmann::json::array()}};
    for (const Chess::Game::WrittenTry& written : answer.tries)
      report["tries"].push_back({{"try", Chess::ToLongAlgebraic(written.proven.move)},
                                 {"refutation", Chess::ToLongAlgebraic(written.proven.refutation)},
                                 {"text", written.text}});
    std::cout << report.dump() << std::endl;
  }
  return 0;
}
