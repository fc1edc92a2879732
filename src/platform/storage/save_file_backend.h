#pragma once
#include <optional>
#include <string_view>

#include "platform/storage/store_value.h"

namespace Platform {

// Where named save files live. The desktop keeps them as files in the data folder; tests may keep
// them in memory. Implementations never throw: failures are logged and reported.
class SaveFileBackend {
 public:
  virtual ~SaveFileBackend() = default;
  // The named file's dictionary, or nothing when there is no readable data for it.
  virtual std::optional<StoreDictionary> Read(std::string_view name) = 0;
  // The named file's previous version alone (what the last write replaced), or nothing.
  virtual std::optional<StoreDictionary> ReadBackup(std::string_view name) = 0;
  virtual bool Write(std::string_view name, const StoreDictionary& dictionary) = 0;
  // Returns whether there was a file to remove.
  virtual bool Remove(std::string_view name) = 0;
};

}  // namespace Platform
