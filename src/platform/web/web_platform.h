#pragma once
#include <filesystem>
#include <span>
#include <string_view>

#include "platform/folder_services.h"
#include "platform/notifications/desktop_notifications.h"
#include "platform/web/browser_notification_presenter.h"
#include "platform/web/browser_reachability.h"
#include "platform/web/browser_url_opener.h"

namespace Platform {

// Every service in the browser, with the members DesktopPlatform has. The data folder is the
// page's IndexedDB copy (mounted before the game starts, written back after every save). Reminders
// keep the file-kept schedule of the desktop and are shown while the page is open, when the player
// has allowed notifications.
class WebPlatform : public FolderServices {
 public:
  // `arguments` are the page's (the notification that opened it comes as
  // "--notification-data <text>"); the clock is the one of the run when given.
  WebPlatform(std::span<const std::string_view> arguments, const std::filesystem::path& folder,
              const DeviceClock* deviceClock = nullptr);
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  // Once per frame, on the main thread: shows notifications that fell due, runs the advert
  // stand-in's countdown and tells a save that failed on the writer's thread.
  void Update(float deltaSeconds);

  BrowserNotificationPresenter notificationPresenter;
  DesktopNotifications notifications;
  BrowserReachability reachability;
  BrowserUrlOpener urlOpener;
};

}  // namespace Platform
