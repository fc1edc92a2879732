// The C++ half of the notation check against chess.js. Two modes, both speaking JSON lines:
//   zelvar-san-games play <games> <seed> <max plies>
//       plays seeded random games from the start position and prints one line per game,
//       {"moves": [["e2e4", "e4"], ...]}: each move in long algebraic form and as PGNCreator writes it;
//   zelvar-san-games read
//       reads lines {"pgn": "<movetext>"} and answers each with {"moves": ["e2e4", ...]}, the moves
//       that PGNLoader::MovesFromPGN finds in it;
//   zelvar-san-games notate
//       reads lines {"fen": "<FEN>", "read": ["Nf3", ...]} and answers each with
//       {"moves": [["g1f3", "Nf3"], ...], "read": ["g1f3", ...]}: every legal move with our SAN, and
//       what PGNLoader::MoveFromAlgebraic makes of each given text ("" for the invalid move).
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "chess/board.h"
#include "chess/long_algebraic.h"
#include "chess/move_generator.h"
#include "chess/pgn_creator.h"
#include "chess/pgn_loader.h"
#include "chess/text.h"

namespace {

using Chess::Board;
using Chess::Move;
using Chess::MoveGenerator;
using Chess::MoveList;
using Chess::Piece;

// Uniform random play would hardly ever castle, take en passant, promote or mate, and those are
// the moves whose notation has the most to get wrong.
double MoveWeight(Board& board, Move move) {
  const int movingPiece = Piece::PieceType(board.Square[move.StartSquare()]);
  const bool isCapture = board.Square[move.TargetSquare()] != Piece::None;

  MoveGenerator replies;
  board.MakeMove(move, true);
  const bool hasReply = !replies.GenerateMoves(board).Empty();
  const bool givesCheck = replies.InCheck();
  board.UnmakeMove(move, true);

  if (givesCheck && !hasReply) return 500;
  double weight = 1;
  if (givesCheck) weight *= 4;
  if (move.MoveFlag() == Move::Flag::Castling) weight *= 20;
  if (move.MoveFlag() == Move::Flag::EnPassantCapture) weight *= 30;
  if (move.IsPromotion()) weight *= 10;
  if (isCapture) weight *= 3;
  if (movingPiece == Piece::Pawn) weight *= 1.5;
  return weight;
}

// mt19937_64's sequence is fixed by the standard, unlike the library's distributions.
Move ChooseMove(Board& board, const MoveList& legalMoves, std::mt19937_64& random) {
  std::vector<double> weights;
  double total = 0;
  for (const Move move : legalMoves) total += weights.emplace_back(MoveWeight(board, move));
  double pick = static_cast<double>(random() >> 11) * 0x1.0p-53 * total;
  for (int i = 0; i < legalMoves.Count(); i++) {
    pick -= weights[i];
    if (pick < 0) return legalMoves[i];
  }
  return legalMoves[legalMoves.Count() - 1];
}

nlohmann::json PlayRandomGame(std::mt19937_64& random, int maxPlies) {
  Board board;
  board.LoadStartPosition();
  MoveGenerator generator;
  nlohmann::json moves = nlohmann::json::array();
  for (int ply = 0; ply < maxPlies; ply++) {
    const MoveList legalMoves = generator.GenerateMoves(board);
    if (legalMoves.Empty()) break;
    const Move move = ChooseMove(board, legalMoves, random);
    moves.push_back({Chess::ToLongAlgebraic(move), Chess::PGNCreator::NotationFromMove(board, move)});
    board.MakeMove(move);
  }
  return {{"moves", moves}};
}

int Play(int games, uint64_t seed, int maxPlies) {
  std::mt19937_64 random(seed);
  for (int i = 0; i < games; i++) std::cout << PlayRandomGame(random, maxPlies).dump() << '\n';
  return 0;
}

int Read() {
  std::string line;
  while (std::getline(std::cin, line)) {
    const std::string pgn = nlohmann::json::parse(line).at("pgn").get<std::string>();
    nlohmann::json moves = nlohmann::json::array();
    for (const Move move : Chess::PGNLoader::MovesFromPGN(pgn)) moves.push_back(Chess::ToLongAlgebraic(move));
    std::cout << nlohmann::json{{"moves", moves}}.dump() << '\n';
  }
  return 0;
}

int Notate() {
  std::string line;
  while (std::getline(std::cin, line)) {
    const nlohmann::json request = nlohmann::json::parse(line);
    Board board;
    board.LoadPosition(request.at("fen").get<std::string>());
    MoveGenerator generator;
    nlohmann::json moves = nlohmann::json::array();
    for (const Move move : generator.GenerateMoves(board))
      moves.push_back({Chess::ToLongAlgebraic(move), Chess::PGNCreator::NotationFromMove(board, move)});
    nlohmann::json read = nlohmann::json::array();
    for (const nlohmann::json& text : request.at("read")) {
      const Move move = Chess::PGNLoader::MoveFromAlgebraic(board, text.get<std::string>());
      read.push_back(move.IsInvalid() ? "" : Chess::ToLongAlgebraic(move));
    }
    std::cout << nlohmann::json{{"moves", moves}, {"read", read}}.dump() << '\n';
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 4 && args[0] == "play") {
    const auto games = Chess::Text::ParseNumber<int>(args[1]);
    const auto seed = Chess::Text::ParseNumber<uint64_t>(args[2]);
    const auto maxPlies = Chess::Text::ParseNumber<int>(args[3]);
    if (games && seed && maxPlies) return Play(*games, *seed, *maxPlies);
  }
  if (args.size() == 1 && args[0] == "read") return Read();
  if (args.size() == 1 && args[0] == "notate") return Notate();
  std::cerr << "usage: zelvar-san-games play <games> <seed> <max plies> | read | notate\n";
  return 2;
}
