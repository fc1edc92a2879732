#include "platform/web/web_platform.h"

#include "platform/core/launch_options.h"

namespace Platform {

WebPlatform::WebPlatform(std::span<const std::string_view> arguments, const std::filesystem::path& folder,
                         const DeviceClock* deviceClock)
    : saveFolder(folder),
      saveFiles(saveFolder),
      preferences(folder),
      notifications(folder, deviceClock ? *deviceClock : clock, notificationPresenter,
                    NotificationDataFromArguments(arguments)),
      analytics(folder) {}

void WebPlatform::Update(float deltaSeconds) {
  notifications.ShowDueNotifications();
  adverts.Update(deltaSeconds);
}

}  // namespace Platform
