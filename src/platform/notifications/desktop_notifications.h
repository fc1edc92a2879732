#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/notifications/notification_presenter.h"
#include "platform/notifications/notification_services.h"
#include "platform/storage/store_files.h"
#include "platform/time/device_clock.h"

namespace Platform {

// One notification waiting for its time, as kept in the data folder between runs.
struct ScheduledNotification {
  std::int32_t id = 0;
  std::string service;  // "simple" or "channel"
  std::string channelId;
  std::string title;
  std::string text;
  std::string callbackData;
  DateTime due = kMinDateTime;

  static constexpr std::string_view XmlName = "ScheduledNotification";
  template <typename Self, typename Field>
  static void XmlFields(Self& self, Field& field) {
    field("id", self.id);
    field("service", self.service);
    field("channelId", self.channelId);
    field("title", self.title);
    field("text", self.text);
    field("callbackData", self.callbackData);
    field("due", self.due);
  }
};

// Both notification services on the desktop. Scheduled notifications are kept in
// "notifications.store" in the data folder, so they survive the game being closed; the frame loop
// calls ShowDueNotifications, which shows those whose time has come, and at the first call after a
// start also those whose time passed while the game was closed. A start with
// "--notification-data <text>" counts as the app being opened by tapping a notification with that
// data; as on a phone, only a notification that was scheduled and has fallen due can be tapped, and
// only once (shown ones are kept, as the tray keeps them, until tapped).
// Icons, colours and the silent flag are the phone's business and are not used here.
class DesktopNotifications final : public SimpleNotificationService, public ChannelNotificationService {
 public:
  // The store file is written through `files` (a SaveWriter in the game).
  DesktopNotifications(const std::filesystem::path& folder, StoreFiles& files, const DeviceClock& clock,
                       NotificationPresenter& presenter, std::optional<std::string> openingNotificationData);

  void ShowDueNotifications();
  const std::vector<ScheduledNotification>& Pending() const { return pending_; }
  const std::vector<ScheduledNotification>& Shown() const { return shown_; }

  void SendAfter(std::chrono::seconds delay, const SimpleNotification& notification) override;
  void CancelAllPending() override;
  std::optional<NotificationCallback> TakeNotificationCallback() override;

  void RegisterChannel(const NotificationChannel& channel) override;
  int Send(const ChannelNotification& notification, std::string_view channelId) override;
  void CancelScheduled(int id) override;
  // A desktop bubble cannot be taken back once shown; the call is only logged.
  void CancelDisplayed(int id) override;

 private:
  int Schedule(ScheduledNotification notification);
  void Persist() const;
  bool TakeTappable(std::string_view callbackData);

  StoreFiles& files_;
  std::filesystem::path file_;
  const DeviceClock& clock_;
  NotificationPresenter& presenter_;
  std::optional<std::string> openingData_;
  std::map<std::string, NotificationChannel, std::less<>> channels_;
  std::vector<ScheduledNotification> pending_;
  std::vector<ScheduledNotification> shown_;  // fallen due and not yet tapped, newest last
  std::int32_t lastId_ = 0;
};

}  // namespace Platform
