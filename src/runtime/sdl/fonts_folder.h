#pragma once
#include <filesystem>

namespace Runtime {

// The bundled DejaVu Sans fonts, copied from the system's fonts-dejavu-core when the build is set up.
std::filesystem::path FontsFolder();

}  // namespace Runtime
