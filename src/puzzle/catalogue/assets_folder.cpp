/*
 * Turns ZELVAR_ASSETS_DIR, a macro set by the build, into a path.
 */
#include "puzzle/catalogue/assets_folder.h"

namespace Chess::Game {

std::filesystem::path AssetsFolder() { return ZELVAR_ASSETS_DIR; }

}  // namespace Chess::Game
