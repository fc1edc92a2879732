/*
 * Returns the fonts directory fixed at compile time by a macro.
 */
#include "runtime/sdl/fonts_folder.h"

namespace Runtime {

std::filesystem::path FontsFolder() { return ZELVAR_FONTS_DIR; }

}  // namespace Runtime
