/*
 * Keeps one StoreFile per path, so its remembered version lasts between calls.
 */
#include "platform/storage/store_files.h"

namespace Platform {

const StoreFile& DiskStoreFiles::At(const std::filesystem::path& file) {
  const std::lock_guard lock(mutex_);
  return files_.try_emplace(file, file).first->second;
}

}  // namespace Platform
