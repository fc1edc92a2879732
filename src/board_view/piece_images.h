#pragma once
#include <filesystem>

#include "board_view/board_theme.h"

namespace Chess::Game {

// Where the build put the piece images drawn from the font's chess glyphs.
std::filesystem::path PieceImagesFolder();

// The twelve piece images of that folder ("white_king.svg" ... "black_pawn.svg").
PieceTheme PieceThemeFromFolder(const std::filesystem::path& folder = PieceImagesFolder());

}  // namespace Chess::Game
