/*
 * Turns a FEN into its colour-swapped twin by rewriting the text alone, without building a board.
 * MirroredFen cuts off the first four fields, sends placement, castling and en passant through one
 * helper each, and joins the results with the untouched remainder.
 */
#include "mirror.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

namespace Tools {
namespace {

char SwapCase(char c) {
  const auto u = static_cast<unsigned char>(c);
  return static_cast<char>(std::isupper(u) ? std::tolower(u) : std::toupper(u));
}

std::string MirroredPlacement(const std::string& placement) {
  std::vector<std::string> ranks;
  std::istringstream in(placement);
  for (std::string rank; std::getline(in, rank, '/');) ranks.push_back(rank);
  std::string mirrored;
  // FEN lists rank 8 first, so reversing the ranks flips the board while files keep their order.
  // Digits have no case and pass through SwapCase unchanged.
  for (auto rank = ranks.rbegin(); rank != ranks.rend(); ++rank) {
    if (!mirrored.empty()) mirrored += '/';
    std::transform(rank->begin(), rank->end(), std::back_inserter(mirrored), SwapCase);
  }
  return mirrored;
}

// "Kq" becomes "Qk": each right passes to the other colour, written in the usual KQkq order.
std::string MirroredCastling(const std::string& castling) {
  if (castling == "-") return castling;
  std::string rights;
  for (const char right : std::string("KQkq"))
    if (castling.find(SwapCase(right)) != std::string::npos) rights += right;
  return rights;
}

std::string MirroredEnPassant(std::string square) {
  // Reflects the rank digit: e3 becomes e6. A "-" is one character long and stays.
  if (square.size() == 2) square[1] = static_cast<char>('1' + '8' - square[1]);
  return square;
}

}  // namespace

std::string MirroredFen(const std::string& fen) {
  std::istringstream fields(fen);
  std::string placement, side, castling = "-", enPassant = "-", rest;
  fields >> placement >> side >> castling >> enPassant;
  // The remainder keeps its leading space, so none is added before it below.
  std::getline(fields, rest);
  return MirroredPlacement(placement) + " " + (side == "w" ? "b" : "w") + " " + MirroredCastling(castling) + " " +
         MirroredEnPassant(enPassant) + rest;
}

}  // namespace Tools
