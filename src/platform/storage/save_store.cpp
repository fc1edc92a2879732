/*
 * Keeps one save's keys in memory between a backend read and a backend write. A reader calls Load
 * and then the typed getters; a writer calls Add for its keys and then Save. The getters share
 * Find, which passes over an absent key silently but logs a value of the wrong type.
 */
#include "platform/storage/save_store.h"

namespace Platform {

// The backend is held by reference, so it must outlive the store.
SaveStore::SaveStore(std::string_view name, SaveFileBackend& backend)
    : name_(name.empty() ? "gamedata" : name), backend_(backend) {}

bool SaveStore::Load() {
  std::optional<StoreDictionary> read = backend_.Read(name_);
  if (!read) {
    Log("Save file '" + name_ + "' could not be loaded");
    return false;
  }
  // Reached only after a successful read, so a failed Load leaves earlier keys in place.
  dictionary_ = std::move(*read);
  return true;
}

bool SaveStore::Save() {
  const bool written = backend_.Write(name_, dictionary_);
  // Runs even when the write failed: saving again without adding the keys again would write an
  // empty dictionary.
  dictionary_.clear();
  return written;
}

void SaveStore::Dispose() { dictionary_.clear(); }

bool SaveStore::Delete() { return backend_.Remove(name_); }

void SaveStore::Add(std::string_view key, StoreValue value, bool ignoreExistingKey) {
  const auto existing = dictionary_.find(key);
  if (existing == dictionary_.end()) {
    dictionary_.emplace(std::string(key), std::move(value));
    return;
  }
  if (!ignoreExistingKey) Log("Save file '" + name_ + "': key '" + std::string(key) + "' replaced");
  // The flag only silences the log; the new value wins either way and may change the key's type.
  existing->second = std::move(value);
}

template <typename T>
const T* SaveStore::Find(const StoreDictionary& version, std::string_view key) const {
  const auto found = version.find(key);
  if (found == version.end()) return nullptr;
  const T* value = std::get_if<T>(&found->second);
  if (!value) Log("Save file '" + name_ + "': key '" + std::string(key) + "' holds a value of another type");
  // Points into the given version, so it is valid only while that entry exists.
  return value;
}

std::int32_t SaveStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const auto* value = Find<std::int32_t>(dictionary_, key);
  return value ? *value : defaultValue;
}

float SaveStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto* value = Find<float>(dictionary_, key);
  return value ? *value : defaultValue;
}

std::optional<std::string> SaveStore::GetString(std::string_view key) const {
  const auto* value = Find<std::string>(dictionary_, key);
  return value ? std::optional<std::string>(*value) : std::nullopt;
}

// Gives the header's record templates a way to Find, whose template body is visible only in this
// source file.
const std::string* SaveStore::TextIn(const StoreDictionary& version, std::string_view key) const {
  return Find<std::string>(version, key);
}

void SaveStore::LogBackupRecord(std::string_view key, bool found) const {
  Log("Save file '" + name_ + "': key '" + std::string(key) + "' " +
      (found ? "read from its backup, the version before the last save" : "is not readable in its backup either"));
}

}  // namespace Platform
