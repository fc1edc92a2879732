#include "support/fresh_data_folder.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace TestSupport {
namespace {

std::filesystem::path MakeTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zelvar-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

std::filesystem::path& CurrentFolder() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace

std::filesystem::path UseFreshDataFolder() {
  CurrentFolder() = MakeTemporaryFolder();
  setenv("ZELVAR_DATA_DIR", CurrentFolder().c_str(), 1);
  return CurrentFolder();
}

std::filesystem::path DataFolder() { return CurrentFolder(); }

}  // namespace TestSupport
