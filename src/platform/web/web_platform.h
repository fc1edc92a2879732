#pragma once
#include <filesystem>
#include <span>
#include <string_view>

#include "platform/adverts/desktop_adverts.h"
#include "platform/analytics/json_lines_analytics.h"
#include "platform/device/in_memory_clipboard.h"
#include "platform/notifications/desktop_notifications.h"
#include "platform/storage/file_preference_store.h"
#include "platform/storage/file_save_backend.h"
#include "platform/storage/retrying_save_backend.h"
#include "platform/time/system_device_clock.h"
#include "platform/web/browser_notification_presenter.h"
#include "platform/web/browser_reachability.h"
#include "platform/web/browser_url_opener.h"

namespace Platform {

// Every service in the browser, with the members of DesktopPlatform (what the two share is made
// the same way; keep them in step). The data folder is the page's IndexedDB copy (mounted before the
// game starts, written back after every save). Reminders keep the file-kept schedule of the
// desktop and are shown while the page is open, when the player has allowed notifications.
class WebPlatform {
 public:
  // `arguments` are the page's (the notification that opened it comes as
  // "--notification-data <text>"); the clock is the one of the run when given.
  WebPlatform(std::span<const std::string_view> arguments, const std::filesystem::path& folder,
              const DeviceClock* deviceClock = nullptr);
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  // Once per frame, on the main thread: shows notifications that fell due and runs the advert
  // stand-in's countdown.
  void Update(float deltaSeconds);

  SystemDeviceClock clock;
  FileSaveBackend saveFolder;
  // What the game's owners save through: a failed save is written again at the next one.
  RetryingSaveBackend saveFiles;
  FilePreferenceStore preferences;
  BrowserNotificationPresenter notificationPresenter;
  DesktopNotifications notifications;
  JsonLinesAnalytics analytics;
  DesktopAdverts adverts;
  BrowserReachability reachability;
  BrowserUrlOpener urlOpener;
  InMemoryClipboard clipboard;
};

}  // namespace Platform
