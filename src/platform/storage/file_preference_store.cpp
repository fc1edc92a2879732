/*
 * Integer preferences are answered from a dictionary that is loaded once at construction. Each
 * set, and each delete that finds its key, writes the whole dictionary back through the store
 * files.
 */
#include "platform/storage/file_preference_store.h"

namespace Platform {

// The read relies on files_ and file_ being declared before values_, as members initialise in
// declaration order.
FilePreferenceStore::FilePreferenceStore(const std::filesystem::path& folder, StoreFiles& files)
    : files_(files), file_(folder / "preferences.prefs"), values_(files_.Read(file_).value_or(StoreDictionary{})) {}

std::int32_t FilePreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  // A value of another type also yields the default, although HasKey reports the key.
  const auto* value = std::get_if<std::int32_t>(&found->second);
  return value ? *value : defaultValue;
}

void FilePreferenceStore::SetInt(std::string_view key, std::int32_t value) {
  values_.insert_or_assign(std::string(key), value);
  files_.Write(file_, values_);
}

bool FilePreferenceStore::HasKey(std::string_view key) const { return values_.contains(key); }

void FilePreferenceStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  files_.Write(file_, values_);
}

}  // namespace Platform
