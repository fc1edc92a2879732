#pragma once
#include <string>

#include "platform/notifications/notification_services.h"

namespace Kora {

// Builds the records of the channel-based notification service.
struct MobileNotification {
  // Registers the channel (each time a notification is prepared) and returns it.
  static Platform::NotificationChannel CreateAndroidNotificationChannel(Platform::ChannelNotificationService& service,
                                                                        const std::string& id, const std::string& name,
                                                                        Platform::NotificationImportance importance,
                                                                        const std::string& description);
  static Platform::ChannelNotification CreateAndroidNotification() { return {}; }
  static Platform::ChannelNotification CreateAndroidNotification(const std::string& title, const std::string& text,
                                                                 Platform::DateTime fireTime) {
    return {title, text, fireTime};
  }
};

}  // namespace Kora
