#pragma once
#include <filesystem>
#include <system_error>

#include "support/fresh_data_folder.h"

// A fresh, empty data folder for one test, removed again when the test ends, so a run leaves no
// folders behind in the temporary directory.
class ScopedDataFolder {
 public:
  ScopedDataFolder() : path_(TestSupport::UseFreshDataFolder()) {}
  ~ScopedDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScopedDataFolder(const ScopedDataFolder&) = delete;
  ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};
