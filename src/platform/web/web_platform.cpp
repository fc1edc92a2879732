/*
 * Wires the notification schedule to the folder services and drives the per-frame work.
 */
#include "platform/web/web_platform.h"

#include "platform/core/launch_options.h"

namespace Platform {

// The base class and notificationPresenter are built before notifications, which takes them as
// arguments; keep that member order.
WebPlatform::WebPlatform(std::span<const std::string_view> arguments, const std::filesystem::path& folder,
                         const DeviceClock* deviceClock)
    : FolderServices(folder),
      notifications(folder, saveWriter, deviceClock ? *deviceClock : clock, notificationPresenter,
                    NotificationDataFromArguments(arguments)) {}

void WebPlatform::Update(float deltaSeconds) {
  notifications.ShowDueNotifications();
  adverts.Update(deltaSeconds);
  saveWriter.ReportFailures();
}

}  // namespace Platform
