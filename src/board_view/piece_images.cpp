/*
 * Turns a piece set into twelve image paths: PieceThemeOf picks the folder, and SpritesOf forms
 * six paths in it for each colour. Nothing here opens the files, so a wrong folder only shows when
 * the sprites are loaded.
 */
#include "board_view/piece_images.h"

#include "platform/core/assets_folder.h"

namespace Chess::Game {
namespace {

PieceSprites SpritesOf(const std::filesystem::path& folder, const std::string& colour) {
  // Absolute files: the sprite loader takes them as they are, outside the assets folder.
  auto sprite = [&](const char* type) { return Runtime::Sprite{(folder / (colour + "_" + type + ".svg")).string(), {1.0f, 1.0f}}; };
  // Filled by position, so this order has to match that of the pieces in PieceSprites.
  return {sprite("pawn"), sprite("rook"), sprite("knight"), sprite("bishop"), sprite("queen"), sprite("king")};
}

}  // namespace

std::filesystem::path PieceImagesFolder() { return ZELVAR_PIECE_ART_DIR; }

PieceTheme PieceThemeFromFolder(const std::filesystem::path& folder) {
  return {SpritesOf(folder, "white"), SpritesOf(folder, "black")};
}

std::filesystem::path FlatPiecesFolder() { return Platform::AssetsFolder() / "board" / "pieces"; }

PieceTheme PieceThemeOf(PieceSet set) {
  // A set other than Flat gets the images made by the build.
  return PieceThemeFromFolder(set == PieceSet::Flat ? FlatPiecesFolder() : PieceImagesFolder());
}

}  // namespace Chess::Game
