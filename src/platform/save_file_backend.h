#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/store_value.h"

namespace Platform {

// Where named save files live. The desktop keeps them as files in the data folder; tests may keep
// them in memory. Implementations never throw: failures are logged and reported.
class SaveFileBackend {
 public:
  virtual ~SaveFileBackend() = default;
  // The named file's dictionary, or nothing when there is no readable data for it.
  virtual std::optional<StoreDictionary> Read(std::string_view name) = 0;
  // The named file's previous version alone (what the last write replaced), or nothing.
  virtual std::optional<StoreDictionary> ReadBackup(std::string_view name) = 0;
  virtual bool Write(std::string_view name, const StoreDictionary& dictionary) = 0;
  // Returns whether there was a file to remove.
  virtual bool Remove(std::string_view name) = 0;
};

// "{folder}/{name}.dat", each written crash-safely with a backup (see StoreFile).
class FileSaveBackend final : public SaveFileBackend {
 public:
  explicit FileSaveBackend(std::filesystem::path folder);

  // Nothing for a name that would leave the folder (a path separator, "." or ".."): such a name
  // is refused rather than written somewhere else.
  std::optional<std::filesystem::path> PathFor(std::string_view name) const;

  std::optional<StoreDictionary> Read(std::string_view name) override;
  std::optional<StoreDictionary> ReadBackup(std::string_view name) override;
  bool Write(std::string_view name, const StoreDictionary& dictionary) override;
  bool Remove(std::string_view name) override;

 private:
  std::filesystem::path folder_;
};

}  // namespace Platform
