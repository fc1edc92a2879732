#pragma once
#include <filesystem>

namespace TestSupport {

// The temporary data folder this test process uses (ZELVAR_DATA_DIR points at it).
std::filesystem::path DataFolder();

// Replaces the data folder by a new empty one, for tests that need a fresh installation.
std::filesystem::path UseFreshDataFolder();

// Removes every folder this process made; the test main calls it at the end.
void RemoveDataFolders();

}  // namespace TestSupport
