#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/date_time.h"

namespace Platform {

struct NotificationColour {
  float red = 0;
  float green = 0;
  float blue = 0;
  float alpha = 1;
};

struct SimpleNotification {
  std::string title;
  std::string text;
  NotificationColour colour;
  std::string smallIcon;
  std::string callbackData;
  bool silent = false;
};

// What the app learns about the notification that opened or resumed it.
struct NotificationCallback {
  std::string data;
};

// Local notifications sent after a delay, each carrying data that comes back when the player opens
// the app from it.
class SimpleNotificationService {
 public:
  virtual ~SimpleNotificationService() = default;
  virtual void SendAfter(std::chrono::seconds delay, const SimpleNotification& notification) = 0;
  // Cancels every notification of this service that has not been shown yet.
  virtual void CancelAllPending() = 0;
  // The notification that opened or resumed the app, reported once: a later call returns nothing
  // until the app is opened from a notification again.
  virtual std::optional<NotificationCallback> TakeNotificationCallback() = 0;
};

enum class NotificationImportance { None, Low, Default, High };

struct NotificationChannel {
  std::string id;
  std::string name;
  NotificationImportance importance = NotificationImportance::Default;
  std::string description;
};

struct ChannelNotification {
  std::string title;
  std::string text;
  DateTime fireTime{};
};

// Local notifications at a fixed time on a registered channel, identified by the id Send returns.
class ChannelNotificationService {
 public:
  virtual ~ChannelNotificationService() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual int Send(const ChannelNotification& notification, std::string_view channelId) = 0;
  virtual void CancelScheduled(int id) = 0;
  virtual void CancelDisplayed(int id) = 0;
};

}  // namespace Platform
