/*
 * Makes temporary data folders and points the ZELVAR_DATA_DIR environment variable at the newest
 * one. The list in Folders() keeps each path until RemoveDataFolders deletes them.
 */
#include "support/fresh_data_folder.h"

#include <cstdlib>
#include <string>
#include <vector>
#include <unistd.h>

namespace TestSupport {
namespace {

std::filesystem::path MakeTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zelvar-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the pattern must be a writable buffer and holds the new
  // folder's path afterwards.
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

std::vector<std::filesystem::path>& Folders() {
  static std::vector<std::filesystem::path> folders;
  return folders;
}

}  // namespace

std::filesystem::path UseFreshDataFolder() {
  Folders().push_back(MakeTemporaryFolder());
  setenv("ZELVAR_DATA_DIR", Folders().back().c_str(), 1);
  return Folders().back();
}

std::filesystem::path DataFolder() { return Folders().empty() ? std::filesystem::path() : Folders().back(); }

void RemoveDataFolders() {
  std::error_code ignored;
  for (const std::filesystem::path& folder : Folders()) std::filesystem::remove_all(folder, ignored);
  Folders().clear();
}

}  // namespace TestSupport
