#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/storage/preference_store.h"
#include "platform/storage/store_files.h"
#include "platform/storage/store_value.h"

namespace Platform {

// Preferences in one store file of the data folder, written through on every change (handed to the
// store files, a SaveWriter in the game), so a value set just before the game is killed is not lost.
class FilePreferenceStore final : public PreferenceStore {
 public:
  // The file is "preferences.prefs": an extension of its own, so no save file name can meet it.
  FilePreferenceStore(const std::filesystem::path& folder, StoreFiles& files);

  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;

 private:
  StoreFiles& files_;
  std::filesystem::path file_;
  StoreDictionary values_;
};

}  // namespace Platform
