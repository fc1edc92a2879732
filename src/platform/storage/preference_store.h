#pragma once
#include <cstdint>
#include <string_view>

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

}  // namespace Platform
