#pragma once
#include <filesystem>

#include "board_view/board_theme.h"
#include "view/board_settings.h"

namespace Chess::Game {

// Where the build put the piece images drawn from the font's chess glyphs.
std::filesystem::path PieceImagesFolder();

// The twelve piece images of that folder ("white_king.svg" ... "black_pawn.svg").
PieceTheme PieceThemeFromFolder(const std::filesystem::path& folder = PieceImagesFolder());

// "board/pieces" in the assets folder: the game's own flat set, drawn for it as SVG.
std::filesystem::path FlatPiecesFolder();

// The piece images of a set the player chooses from.
PieceTheme PieceThemeOf(PieceSet set);

}  // namespace Chess::Game
