#pragma once
#include <filesystem>

#include "platform/adverts/desktop_adverts.h"
#include "platform/analytics/json_lines_analytics.h"
#include "platform/device/in_memory_clipboard.h"
#include "platform/storage/file_preference_store.h"
#include "platform/storage/file_save_backend.h"
#include "platform/storage/retrying_save_backend.h"
#include "platform/time/system_device_clock.h"

namespace Platform {

// The services every device makes alike, all of them keeping their files in the one data folder:
// the desktop's and the browser's platforms are these and their own few.
struct FolderServices {
  explicit FolderServices(const std::filesystem::path& folder)
      : saveFolder(folder), saveFiles(saveFolder), preferences(folder), analytics(folder) {}
  FolderServices(const FolderServices&) = delete;
  FolderServices& operator=(const FolderServices&) = delete;

  SystemDeviceClock clock;
  FileSaveBackend saveFolder;
  // What the game's owners save through: a failed save is written again at the next one.
  RetryingSaveBackend saveFiles;
  FilePreferenceStore preferences;
  JsonLinesAnalytics analytics;
  DesktopAdverts adverts;
  InMemoryClipboard clipboard;
};

}  // namespace Platform
