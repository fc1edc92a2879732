/*
 * Save names are turned into paths inside one folder, and each operation is passed on to the store
 * files. All four go through PathFor first, so a refused name touches no file and comes back as
 * nothing or false.
 */
#include "platform/storage/file_save_backend.h"

#include <string>

#include "platform/core/log.h"

namespace Platform {

// ownFiles_ must stay declared before files_, which binds to the object it owns.
FileSaveBackend::FileSaveBackend(std::filesystem::path folder)
    : folder_(std::move(folder)), ownFiles_(std::make_unique<DiskStoreFiles>()), files_(*ownFiles_) {}

FileSaveBackend::FileSaveBackend(std::filesystem::path folder, StoreFiles& files)
    : folder_(std::move(folder)), files_(files) {}

std::optional<std::filesystem::path> FileSaveBackend::PathFor(std::string_view name) const {
  // A NUL is refused too, as system calls would end the path there.
  const bool leavesFolder = name == "." || name == ".." || name.find('/') != std::string_view::npos ||
                            name.find('\0') != std::string_view::npos;
  if (leavesFolder) {
    Log("Save file name '" + std::string(name) + "' refused: it is not a plain file name");
    return std::nullopt;
  }
  // The suffix is appended to the text, so "a.b" becomes "a.b.dat" and keeps its own dot.
  return folder_ / (std::string(name) + ".dat");
}

std::optional<StoreDictionary> FileSaveBackend::Read(std::string_view name) {
  const auto path = PathFor(name);
  if (!path) return std::nullopt;
  return files_.Read(*path);
}

std::optional<StoreDictionary> FileSaveBackend::ReadBackup(std::string_view name) {
  const auto path = PathFor(name);
  if (!path) return std::nullopt;
  return files_.ReadBackup(*path);
}

bool FileSaveBackend::Write(std::string_view name, const StoreDictionary& dictionary) {
  const auto path = PathFor(name);
  return path && files_.Write(*path, dictionary);
}

bool FileSaveBackend::Remove(std::string_view name) {
  const auto path = PathFor(name);
  return path && files_.Remove(*path);
}

}  // namespace Platform
