#pragma once
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "platform/storage/store_file.h"
#include "platform/storage/store_value.h"

namespace Platform {

// Store files by path, each with its backup, as StoreFile reads and writes one. The save files,
// the preferences and the scheduled notifications are all kept through one of these, so that one
// writer can take every write off the frame. Nothing here throws.
class StoreFiles {
 public:
  virtual ~StoreFiles() = default;
  // The file's dictionary, or its backup's; nothing when neither can be read.
  virtual std::optional<StoreDictionary> Read(const std::filesystem::path& file) = 0;
  // The backup's dictionary alone: the version the last write replaced.
  virtual std::optional<StoreDictionary> ReadBackup(const std::filesystem::path& file) = 0;
  // False when the content could not be written or taken.
  virtual bool Write(const std::filesystem::path& file, const StoreDictionary& dictionary) = 0;
  // Removes the file and its backup; false when there was no file.
  virtual bool Remove(const std::filesystem::path& file) = 0;
};

// The files on disk, read and written at once on the calling thread. Each file keeps one StoreFile,
// so a write knows the version it last read or wrote is sound without reading it back. Two threads
// may use it at once as long as they never use the same file at once.
class DiskStoreFiles final : public StoreFiles {
 public:
  std::optional<StoreDictionary> Read(const std::filesystem::path& file) override { return At(file).Read(); }
  std::optional<StoreDictionary> ReadBackup(const std::filesystem::path& file) override {
    return At(file).ReadBackup();
  }
  bool Write(const std::filesystem::path& file, const StoreDictionary& dictionary) override {
    return At(file).Write(dictionary);
  }
  bool Remove(const std::filesystem::path& file) override { return At(file).Remove(); }

 private:
  const StoreFile& At(const std::filesystem::path& file);

  std::mutex mutex_;  // guards the map; a map's elements stay where they are as it grows
  std::map<std::filesystem::path, StoreFile> files_;
};

}  // namespace Platform
