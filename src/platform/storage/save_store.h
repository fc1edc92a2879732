#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/storage/save_file_backend.h"
#include "platform/storage/store_value.h"
#include "platform/storage/xml_record.h"

namespace Platform {

// A store object made for one named save file: a dictionary from string keys to values that is read
// from the file by Load and written to it by Save. An empty name means "gamedata". Owners open a
// fresh object for every save, put all their keys, save and let it go.
//
// The store catches its own errors: no call throws, failures are logged and reported as false or
// as an absent value, and the game goes on with what it has in memory.
class SaveStore {
 public:
  SaveStore(std::string_view name, SaveFileBackend& backend);

  const std::string& Name() const { return name_; }

  // Replaces the dictionary by the file's; false (logged) when there is no readable file.
  bool Load();
  // Writes the dictionary over the file, then empties it, as the owner is done with the object.
  bool Save();
  // Empties the in-memory dictionary; the file is untouched.
  void Dispose();
  // Removes the file (and its backup); false when there was none.
  bool Delete();

  // Puts a value under the key. Replacing an existing key is logged unless ignoreExistingKey is set.
  void Add(std::string_view key, StoreValue value, bool ignoreExistingKey = false);
  // Puts the record's XML text under the key.
  template <XmlDetail::Storable T>
  void AddSerialized(std::string_view key, const T& record, bool ignoreExistingKey = false) {
    Add(key, ToXmlText(record), ignoreExistingKey);
  }

  bool HasKey(std::string_view key) const { return dictionary_.contains(key); }
  // The stored value when the key holds one of that type; the default otherwise.
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::optional<std::string> GetString(std::string_view key) const;
  // The record rebuilt from the key's XML text; nothing when the key is absent. When the text is
  // not such a record (logged), the same key of the backup, the version before the last save, is
  // tried: an owner that started afresh would write its fresh record over both versions.
  template <XmlDetail::Storable T>
  std::optional<T> GetDeserialized(std::string_view key) const {
    if (!HasKey(key)) return std::nullopt;
    if (std::optional<T> record = RecordIn<T>(dictionary_, key)) return record;
    const std::optional<StoreDictionary> backup = backend_.ReadBackup(name_);
    std::optional<T> record = backup ? RecordIn<T>(*backup, key) : std::nullopt;
    LogBackupRecord(key, record.has_value());
    return record;
  }

 private:
  template <typename T>
  const T* Find(const StoreDictionary& version, std::string_view key) const;
  const std::string* TextIn(const StoreDictionary& version, std::string_view key) const;
  void LogBackupRecord(std::string_view key, bool found) const;

  template <XmlDetail::Storable T>
  std::optional<T> RecordIn(const StoreDictionary& version, std::string_view key) const {
    const std::string* text = TextIn(version, key);
    if (!text) return std::nullopt;
    try {
      return FromXmlText<T>(*text);
    } catch (const XmlRecordError& error) {
      Log("Save file '" + name_ + "': key '" + std::string(key) + "' holds no readable record (" + error.what() + ")");
      return std::nullopt;
    }
  }

  std::string name_;
  SaveFileBackend& backend_;
  StoreDictionary dictionary_;
};

}  // namespace Platform
