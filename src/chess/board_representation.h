/*
 * Converts between the three ways a square is written here: an index from 0 to 63, a file and rank
 * pair, and a name. The arithmetic is constexpr and keeps no state, so it can be used in constant
 * expressions and from any code. The numeric helpers check no range; callers must pass squares
 * that are on the board.
 */
#pragma once
#include <string>
#include <string_view>

#include "chess/coord.h"

namespace Chess {

// Square index = rank * 8 + file (a1 = 0, h1 = 7, a8 = 56, h8 = 63).
struct BoardRepresentation {
  // A letter's position is its file index, so the FEN reader finds a file by searching here and
  // the writer indexes it the other way.
  static constexpr std::string_view fileNames = "abcdefgh";
  static constexpr std::string_view rankNames = "12345678";

  // Each row starts 8 above the one before, so a pawn push is plus or minus 8: e2 = 12, e4 = 28.
  static constexpr int a1 = 0; static constexpr int b1 = 1; static constexpr int c1 = 2; static constexpr int d1 = 3; static constexpr int e1 = 4; static constexpr int f1 = 5; static constexpr int g1 = 6; static constexpr int h1 = 7;
  static constexpr int a2 = 8; static constexpr int b2 = 9; static constexpr int c2 = 10; static constexpr int d2 = 11; static constexpr int e2 = 12; static constexpr int f2 = 13; static constexpr int g2 = 14; static constexpr int h2 = 15;
  static constexpr int a3 = 16; static constexpr int b3 = 17; static constexpr int c3 = 18; static constexpr int d3 = 19; static constexpr int e3 = 20; static constexpr int f3 = 21; static constexpr int g3 = 22; static constexpr int h3 = 23;
  static constexpr int a4 = 24; static constexpr int b4 = 25; static constexpr int c4 = 26; static constexpr int d4 = 27; static constexpr int e4 = 28; static constexpr int f4 = 29; static constexpr int g4 = 30; static constexpr int h4 = 31;
  static constexpr int a5 = 32; static constexpr int b5 = 33; static constexpr int c5 = 34; static constexpr int d5 = 35; static constexpr int e5 = 36; static constexpr int f5 = 37; static constexpr int g5 = 38; static constexpr int h5 = 39;
  static constexpr int a6 = 40; static constexpr int b6 = 41; static constexpr int c6 = 42; static constexpr int d6 = 43; static constexpr int e6 = 44; static constexpr int f6 = 45; static constexpr int g6 = 46; static constexpr int h6 = 47;
  static constexpr int a7 = 48; static constexpr int b7 = 49; static constexpr int c7 = 50; static constexpr int d7 = 51; static constexpr int e7 = 52; static constexpr int f7 = 53; static constexpr int g7 = 54; static constexpr int h7 = 55;
  static constexpr int a8 = 56; static constexpr int b8 = 57; static constexpr int c8 = 58; static constexpr int d8 = 59; static constexpr int e8 = 60; static constexpr int f8 = 61; static constexpr int g8 = 62; static constexpr int h8 = 63;

  // Dropping the low three bits divides by 8: 28 >> 3 = 3, the fourth rank.
  static constexpr int RankIndex(int squareIndex) { return squareIndex >> 3; }
  // The low three bits are the remainder by 8: 28 & 7 = 4, the e-file.
  static constexpr int FileIndex(int squareIndex) { return squareIndex & 0b000111; }
  static constexpr int IndexFromCoord(int fileIndex, int rankIndex) { return rankIndex * 8 + fileIndex; }
  static constexpr int IndexFromCoord(Coord coord) { return IndexFromCoord(coord.fileIndex, coord.rankIndex); }
  // Undoes IndexFromCoord for indices 0 to 63: 28 becomes file 4, rank 3, and 3 * 8 + 4 is 28
  // again.
  static constexpr Coord CoordFromIndex(int squareIndex) {
    return Coord(FileIndex(squareIndex), RankIndex(squareIndex));
  }
  // Neighbouring squares differ by one in the sum, so parity gives the colour: a1 sums to 0 and is
  // dark, h1 sums to 7 and is light.
  static constexpr bool LightSquare(int fileIndex, int rankIndex) { return (fileIndex + rankIndex) % 2 != 0; }

  // A file outside 0..7 throws std::out_of_range: callers only ever name squares of the board.
  static std::string SquareNameFromCoordinate(int fileIndex, int rankIndex);
  static std::string SquareNameFromCoordinate(Coord coord);
  static std::string SquareNameFromIndex(int squareIndex);
};

}  // namespace Chess
