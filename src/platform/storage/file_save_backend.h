#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/storage/save_file_backend.h"
#include "platform/storage/store_files.h"
#include "platform/storage/store_value.h"

namespace Platform {

// "{folder}/{name}.dat", each written crash-safely with a backup (see StoreFile), through the given
// store files (a SaveWriter, so saves leave the frame) or, without them, at once on disk.
class FileSaveBackend final : public SaveFileBackend {
 public:
  explicit FileSaveBackend(std::filesystem::path folder);
  FileSaveBackend(std::filesystem::path folder, StoreFiles& files);

  // Nothing for a name that would leave the folder (a path separator, "." or ".."): such a name
  // is refused rather than written somewhere else.
  std::optional<std::filesystem::path> PathFor(std::string_view name) const;

  std::optional<StoreDictionary> Read(std::string_view name) override;
  std::optional<StoreDictionary> ReadBackup(std::string_view name) override;
  bool Write(std::string_view name, const StoreDictionary& dictionary) override;
  bool Remove(std::string_view name) override;

 private:
  std::filesystem::path folder_;
  std::unique_ptr<DiskStoreFiles> ownFiles_;  // when no store files were given
  StoreFiles& files_;
};

}  // namespace Platform
