#include "platform/desktop_platform.h"

#include "platform/core/launch_options.h"

namespace Platform {

DesktopPlatform::DesktopPlatform(std::span<const std::string_view> arguments, const std::filesystem::path& folder,
                                 const DeviceClock* deviceClock)
    : saveWriter(disk),
      saveFiles(folder, saveWriter),
      preferences(folder, saveWriter),
      notificationPresenter(launcher),
      notifications(folder, saveWriter, deviceClock ? *deviceClock : clock, notificationPresenter,
                    NotificationDataFromArguments(arguments)),
      analytics(folder),
      urlOpener(launcher) {}

void DesktopPlatform::Update(float deltaSeconds) {
  notifications.ShowDueNotifications();
  adverts.Update(deltaSeconds);
  saveWriter.ReportFailures();
}

}  // namespace Platform
