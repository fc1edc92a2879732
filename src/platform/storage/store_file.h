#pragma once
#include <filesystem>
#include <optional>

#include "platform/storage/data_file.h"
#include "platform/storage/store_value.h"

namespace Platform {

// One store file on disk together with its backup. Nothing here throws: every failure is logged
// and reported through the return value, so no damaged or missing file can stop the game.
// An object remembers which version of the file it last found sound, so it is not for two threads
// at once.
class StoreFile {
 public:
  explicit StoreFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& Path() const { return path_; }

  // The file's dictionary; when the file is missing, truncated or damaged, the backup's; nothing when
  // neither can be read (a first run, or data lost beyond repair), which is logged as a fresh start.
  std::optional<StoreDictionary> Read() const;
  // The backup's dictionary alone: the version before the last write, for a caller that found
  // something unreadable inside the current one. Nothing (logged) when there is no readable backup.
  std::optional<StoreDictionary> ReadBackup() const;
  // Replaces the file crash-safely, keeping the previous version as the backup when it decodes;
  // a damaged previous version leaves the backup as it is. A previous version this object read or
  // wrote itself, still in place, is known to decode and is not read back.
  bool Write(const StoreDictionary& dictionary) const;
  // Removes the file and its backup, so that nothing can come back from the backup later.
  bool Remove() const;

 private:
  std::filesystem::path path_;
  // The version at the file's name that this object last read whole or wrote.
  mutable std::optional<FileVersion> sound_;
};

}  // namespace Platform
