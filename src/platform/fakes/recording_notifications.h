/*
 * Lets a test inspect notification calls without a clock, a file or a screen. Nothing falls due by
 * itself: delays and fire times are only stored. The simple side models what is still pending,
 * whereas the channel side is a log in which cancelled entries stay. The presenter keeps its own
 * list, with no link to the services.
 */
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/notifications/notification_presenter.h"
#include "platform/notifications/notification_services.h"

namespace Platform::Fakes {

// Both notification services, recording every call; the test sets the notification the app is
// opened from.
class RecordingNotifications final : public SimpleNotificationService, public ChannelNotificationService {
 public:
  struct Sent {
    std::chrono::seconds delay;
    SimpleNotification notification;
  };
  struct SentOnChannel {
    int id;
    ChannelNotification notification;
    std::string channelId;
  };

  void SendAfter(std::chrono::seconds delay, const SimpleNotification& notification) override {
    sent.push_back({delay, notification});
  }
  void CancelAllPending() override {
    // The count tells a cancel with nothing pending from no cancel at all, since sent is empty
    // either way.
    ++cancelAllCount;
    sent.clear();
  }
  // The exchange leaves openedFrom empty, so a second call returns nothing until the test sets it
  // again.
  std::optional<NotificationCallback> TakeNotificationCallback() override { return std::exchange(openedFrom, {}); }

  void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
  int Send(const ChannelNotification& notification, std::string_view channelId) override {
    // Incremented before use, so the first id is 1 and the recorded id equals the returned one.
    sentOnChannel.push_back({++lastId, notification, std::string(channelId)});
    return lastId;
  }
  void CancelScheduled(int id) override { cancelledScheduled.push_back(id); }
  void CancelDisplayed(int id) override { cancelledDisplayed.push_back(id); }

  std::vector<Sent> sent;  // what is pending with the simple service
  int cancelAllCount = 0;
  std::optional<NotificationCallback> openedFrom;
  std::vector<NotificationChannel> channels;
  std::vector<SentOnChannel> sentOnChannel;
  std::vector<int> cancelledScheduled;
  std::vector<int> cancelledDisplayed;
  int lastId = 0;
};

// Records what would have been put in front of the player.
class RecordingPresenter final : public NotificationPresenter {
 public:
  void Show(const std::string& title, const std::string& text) override { shown.emplace_back(title, text); }
  std::vector<std::pair<std::string, std::string>> shown;
};

}  // namespace Platform::Fakes
