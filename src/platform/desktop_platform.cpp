/*
 * Wires the desktop services onto the shared folder services and runs their per-frame work.
 */
#include "platform/desktop_platform.h"

#include "platform/core/launch_options.h"

namespace Platform {

// The base class, then launcher, are built first, so saveWriter, clock and launcher exist before
// the members that take them.
DesktopPlatform::DesktopPlatform(std::span<const std::string_view> arguments, const std::filesystem::path& folder,
                                 const DeviceClock* deviceClock)
    : FolderServices(folder),
      notificationPresenter(launcher),
      notifications(folder, saveWriter, deviceClock ? *deviceClock : clock, notificationPresenter,
                    NotificationDataFromArguments(arguments)),
      urlOpener(launcher) {}

void DesktopPlatform::Update(float deltaSeconds) {
  notifications.ShowDueNotifications();
  adverts.Update(deltaSeconds);
  saveWriter.ReportFailures();
}

}  // namespace Platform
