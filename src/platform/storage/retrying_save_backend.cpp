/*
 * Wraps another backend and holds a copy of each content that failed to write, one per name, until
 * a later write succeeds or the name is removed.
 */
#include "platform/storage/retrying_save_backend.h"

namespace Platform {

bool RetryingSaveBackend::Write(std::string_view name, const StoreDictionary& dictionary) {
  Forget(name);  // the new content replaces what this file had left unwritten
  // Only entries whose write succeeds leave the map.
  std::erase_if(unwritten_, [this](const auto& file) { return files_.Write(file.first, file.second); });
  const bool written = files_.Write(name, dictionary);
  if (!written) unwritten_.insert_or_assign(std::string(name), dictionary);

  // The flag clears only when nothing is left unwritten, so a lasting failure is reported once.
  if (unwritten_.empty()) {
    failureReported_ = false;
  } else if (!failureReported_) {
    failureReported_ = true;
    OnSavingFailed.Raise();
  }
  return written;
}

bool RetryingSaveBackend::Remove(std::string_view name) {
  Forget(name);
  return files_.Remove(name);
}

void RetryingSaveBackend::Forget(std::string_view name) {
  if (const auto unwritten = unwritten_.find(name); unwritten != unwritten_.end()) unwritten_.erase(unwritten);
}

}  // namespace Platform
