#pragma once
#include <filesystem>
#include <span>
#include <string_view>

#include "platform/adverts/desktop_adverts.h"
#include "platform/analytics/json_lines_analytics.h"
#include "platform/device/desktop_url_opener.h"
#include "platform/device/detached_process_launcher.h"
#include "platform/device/in_memory_clipboard.h"
#include "platform/device/interface_reachability.h"
#include "platform/notifications/desktop_notification_presenter.h"
#include "platform/notifications/desktop_notifications.h"
#include "platform/storage/file_preference_store.h"
#include "platform/storage/file_save_backend.h"
#include "platform/storage/save_writer.h"
#include "platform/storage/store_files.h"
#include "platform/time/system_device_clock.h"

namespace Platform {

// Every desktop service, made once by the game's start-up and handed to the layers above through
// their interfaces. All of them keep their files in the one data folder.
class DesktopPlatform {
 public:
  // `arguments` are the program's command line (for "--notification-data <text>"). The
  // notifications keep time by `deviceClock` when one is given (a run with a set date), else by the
  // system clock.
  DesktopPlatform(std::span<const std::string_view> arguments, const std::filesystem::path& folder,
                  const DeviceClock* deviceClock = nullptr);
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;

  // Once per frame, on the main thread: shows notifications that fell due, runs the advert
  // stand-in's countdown and tells a save that failed on the writer's thread.
  void Update(float deltaSeconds);

  SystemDeviceClock clock;
  DetachedProcessLauncher launcher;
  DiskStoreFiles disk;
  // Every store file below is written through it, off the frame. Made before them, it outlives
  // them: what they hand over last, as the game closes, is still written.
  SaveWriter saveWriter;
  // What the game's owners save through.
  FileSaveBackend saveFiles;
  FilePreferenceStore preferences;
  DesktopNotificationPresenter notificationPresenter;
  DesktopNotifications notifications;
  JsonLinesAnalytics analytics;
  DesktopAdverts adverts;
  InterfaceReachability reachability;
  DesktopUrlOpener urlOpener;
  InMemoryClipboard clipboard;
};

}  // namespace Platform
