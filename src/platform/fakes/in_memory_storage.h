/*
 * Stands in for the save files and the preference file with two ordered maps that a test may also
 * fill and read directly. Lookups take a string_view without building a string, since std::less<>
 * compares the two types; storing makes an owned key. The content lives as long as the object.
 */
#pragma once
#include <map>
#include <string>

#include "platform/storage/preference_store.h"
#include "platform/storage/save_file_backend.h"

namespace Platform::Fakes {

// Save files kept in memory, without backups; a test can make writes fail or look at what was written.
class InMemorySaveBackend final : public SaveFileBackend {
 public:
  std::optional<StoreDictionary> Read(std::string_view name) override {
    const auto found = files.find(name);
    if (found == files.end()) return std::nullopt;
    return found->second;
  }
  std::optional<StoreDictionary> ReadBackup(std::string_view) override { return std::nullopt; }
  bool Write(std::string_view name, const StoreDictionary& dictionary) override {
    // Counted before the failure check, so this is the number of attempts: with failWrites set, a
    // first call makes it 1, returns false and leaves the earlier content in files.
    ++writes;
    if (failWrites) return false;
    files.insert_or_assign(std::string(name), dictionary);
    return true;
  }
  bool Remove(std::string_view name) override {
    const auto found = files.find(name);
    if (found == files.end()) return false;
    files.erase(found);
    return true;
  }

  std::map<std::string, StoreDictionary, std::less<>> files;
  int writes = 0;
  bool failWrites = false;
};

class InMemoryPreferenceStore final : public PreferenceStore {
 public:
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override {
    const auto found = values.find(key);
    return found == values.end() ? defaultValue : found->second;
  }
  void SetInt(std::string_view key, std::int32_t value) override { values.insert_or_assign(std::string(key), value); }
  bool HasKey(std::string_view key) const override { return values.contains(key); }
  void DeleteKey(std::string_view key) override {
    // Goes through an iterator because std::map has no erase by a string_view key before C++23; a
    // missing key changes nothing.
    if (const auto found = values.find(key); found != values.end()) values.erase(found);
  }

  std::map<std::string, std::int32_t, std::less<>> values;
};

}  // namespace Platform::Fakes
