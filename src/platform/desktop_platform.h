#pragma once
#include <filesystem>
#include <span>
#include <string_view>

#include "platform/device/desktop_url_opener.h"
#include "platform/device/detached_process_launcher.h"
#include "platform/device/interface_reachability.h"
#include "platform/folder_services.h"
#include "platform/notifications/desktop_notification_presenter.h"
#include "platform/notifications/desktop_notifications.h"

namespace Platform {

// Every desktop service, made once by the game's start-up and handed to the layers above through
// their interfaces. All of them keep their files in the one data folder.
class DesktopPlatform : public FolderServices {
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

  DetachedProcessLauncher launcher;
  DesktopNotificationPresenter notificationPresenter;
  DesktopNotifications notifications;
  InterfaceReachability reachability;
  DesktopUrlOpener urlOpener;
};

}  // namespace Platform
