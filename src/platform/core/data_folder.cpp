#include "platform/core/data_folder.h"

#include <cstdlib>
#include <system_error>

namespace Platform {
namespace {

std::filesystem::path FolderFromEnvironment() {
  if (const char* overridden = std::getenv("ZELVAR_DATA_DIR"); overridden && *overridden)
    return overridden;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "zelvar";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "zelvar";
  return std::filesystem::current_path() / "zelvar-data";
}

}  // namespace

std::filesystem::path PersistentDataFolder() {
  std::filesystem::path folder = FolderFromEnvironment();
  std::error_code ignored;  // a folder we cannot create shows up as a failed file access later
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

}  // namespace Platform
