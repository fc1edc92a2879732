#pragma once
#include <filesystem>

#include "platform/adverts/desktop_adverts.h"
#include "platform/analytics/json_lines_analytics.h"
#include "platform/device/in_memory_clipboard.h"
#include "platform/storage/file_preference_store.h"
#include "platform/storage/file_save_backend.h"
#include "platform/storage/save_writer.h"
#include "platform/storage/store_files.h"
#include "platform/time/system_device_clock.h"

namespace Platform {

// The services every device makes alike, all of them keeping their files in the one data folder:
// the desktop's and the browser's platforms are these and their own few.
struct FolderServices {
  explicit FolderServices(const std::filesystem::path& folder)
      : saveWriter(disk), saveFiles(folder, saveWriter), preferences(folder, saveWriter), analytics(folder) {}
  FolderServices(const FolderServices&) = delete;
  FolderServices& operator=(const FolderServices&) = delete;

  SystemDeviceClock clock;
  DiskStoreFiles disk;
  // Every store file below is written through it, off the frame. Made before them, it outlives
  // them: what they hand over last, as the game closes, is still written.
  SaveWriter saveWriter;
  // What the game's owners save through.
  FileSaveBackend saveFiles;
  FilePreferenceStore preferences;
  JsonLinesAnalytics analytics;
  DesktopAdverts adverts;
  InMemoryClipboard clipboard;
};

}  // namespace Platform
