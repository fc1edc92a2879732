#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/store_file.h"

namespace Platform {

// The key-value preference store: a few integers ("Rated", "Interstitial Show Count", ...) that live
// outside the save files.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const = 0;
  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
};

// Preferences in one store file of the data folder, written through on every change, so a value set
// just before the game is killed is not lost.
class FilePreferenceStore final : public PreferenceStore {
 public:
  // The file is "preferences.prefs": an extension of its own, so no save file name can meet it.
  explicit FilePreferenceStore(const std::filesystem::path& folder);

  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;

 private:
  StoreFile file_;
  StoreDictionary values_;
};

}  // namespace Platform
