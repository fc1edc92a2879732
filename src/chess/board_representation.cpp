/*
 * Turns squares into text such as "e4" for move names and messages; the index and Coord overloads
 * both funnel into the file-and-rank one, which does the check and builds the string.
 */
#include "chess/board_representation.h"

#include <stdexcept>

namespace Chess {

std::string BoardRepresentation::SquareNameFromCoordinate(int fileIndex, int rankIndex) {
  if (fileIndex < 0 || fileIndex >= static_cast<int>(fileNames.size()))
    throw std::out_of_range("file index " + std::to_string(fileIndex) + " is off the board");
  // Ranks count from 0 inside and from 1 in text: file 4, rank 3 gives "e4".
  return std::string(1, fileNames[fileIndex]) + std::to_string(rankIndex + 1);
}

std::string BoardRepresentation::SquareNameFromCoordinate(Coord coord) {
  return SquareNameFromCoordinate(coord.fileIndex, coord.rankIndex);
}

std::string BoardRepresentation::SquareNameFromIndex(int squareIndex) {
  return SquareNameFromCoordinate(CoordFromIndex(squareIndex));
}

}  // namespace Chess
