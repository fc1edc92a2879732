#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/storage/save_file_backend.h"
#include "platform/storage/store_value.h"

namespace Platform {

// Save files that a failed write does not give up on: what could not be written is kept and
// written again at the next save of any file, so a full disk that frees up loses nothing even of an
// owner that saves rarely. The player is told once when saving starts to fail, not at every save.
class RetryingSaveBackend final : public SaveFileBackend {
 public:
  explicit RetryingSaveBackend(SaveFileBackend& files) : files_(files) {}

  std::optional<StoreDictionary> Read(std::string_view name) override { return files_.Read(name); }
  std::optional<StoreDictionary> ReadBackup(std::string_view name) override { return files_.ReadBackup(name); }
  // Also writes whatever earlier saves left unwritten. Returns whether this file was written.
  bool Write(std::string_view name, const StoreDictionary& dictionary) override;
  // A removed file's unwritten content is forgotten.
  bool Remove(std::string_view name) override;

  // Raised by the first failed write after everything was written.
  Event<> OnSavingFailed;

 private:
  void Forget(std::string_view name);

  SaveFileBackend& files_;
  std::map<std::string, StoreDictionary, std::less<>> unwritten_;
  bool failureReported_ = false;
};

}  // namespace Platform
