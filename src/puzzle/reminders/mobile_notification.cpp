/*
 * Builds a channel record from its four settings, registers it with the given notification service
 * and hands the same record back to the caller.
 */
#include "puzzle/reminders/mobile_notification.h"

namespace Kora {

Platform::NotificationChannel MobileNotification::CreateAndroidNotificationChannel(
    Platform::ChannelNotificationService& service, const std::string& id, const std::string& name,
    Platform::NotificationImportance importance, const std::string& description) {
  const Platform::NotificationChannel channel{id, name, importance, description};
  service.RegisterChannel(channel);
  return channel;
}

}  // namespace Kora
