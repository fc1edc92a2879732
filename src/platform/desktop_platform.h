#pragma once
#include <filesystem>
#include <span>
#include <string_view>

#include "platform/clipboard.h"
#include "platform/desktop_adverts.h"
#include "platform/desktop_notifications.h"
#include "platform/device_clock.h"
#include "platform/json_lines_analytics.h"
#include "platform/preferences.h"
#include "platform/process_launcher.h"
#include "platform/reachability.h"
#include "platform/save_file_backend.h"
#include "platform/url_opener.h"

namespace Platform {

// Every desktop service, made once by the game's start-up and handed to the layers above through
// their interfaces. All of them keep their files in the one data folder.
class DesktopPlatform {
 public:
  // `arguments` are the program's command line (for "--notification-data <text>").
  DesktopPlatform(std::span<const std::string_view> arguments, const std::filesystem::path& folder);
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;

  // Once per frame, on the main thread: shows notifications that fell due and runs the advert
  // stand-in's countdown.
  void Update(float deltaSeconds);

  SystemDeviceClock clock;
  DetachedProcessLauncher launcher;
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
