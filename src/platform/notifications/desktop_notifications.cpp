/*
 * Keeps one list of waiting notifications for both services and writes it out after each change.
 * SendAfter and Send turn their requests into the same kind of record and pass it to Schedule,
 * which numbers and stores it; ShowDueNotifications later takes out the due ones and hands them to
 * the presenter. The constructor reloads the list and the last id, so an earlier run's
 * notifications carry on. Channels and the opening data live in memory only.
 */
#include "platform/notifications/desktop_notifications.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/storage/xml_record.h"

namespace Platform {
namespace {

constexpr std::string_view kPendingKey = "pending";
constexpr std::string_view kLastIdKey = "last id";

}  // namespace

DesktopNotifications::DesktopNotifications(const std::filesystem::path& folder, const DeviceClock& clock,
                                           NotificationPresenter& presenter,
                                           std::optional<std::string> openingNotificationData)
    : file_(folder / "notifications.store"),
      clock_(clock),
      presenter_(presenter),
      openingData_(std::move(openingNotificationData)) {
  const std::optional<StoreDictionary> stored = file_.Read();
  if (!stored) return;
  // Read apart from the list, so numbering goes on from the last id even when the list below
  // cannot be read.
  if (const auto found = stored->find(kLastIdKey); found != stored->end())
    if (const auto* lastId = std::get_if<std::int32_t>(&found->second)) lastId_ = *lastId;
  if (const auto found = stored->find(kPendingKey); found != stored->end()) {
    try {
      // std::get throws std::bad_variant_access when the value is not text; the catch below takes
      // it, so pending_ stays empty and construction goes on.
      pending_ = FromXmlText<std::vector<ScheduledNotification>>(std::get<std::string>(found->second));
    } catch (const std::exception& error) {
      Log(std::string("Scheduled notifications could not be read (") + error.what() + ")");
    }
  }
}

void DesktopNotifications::ShowDueNotifications() {
  const DateTime now = clock_.Now();
  // Moves the waiting ones to the front and the due ones behind them. A time equal to now counts
  // as due: at 12:00, entries for 11:59 and 12:00 are shown and one for 12:01 stays.
  const auto due = std::stable_partition(pending_.begin(), pending_.end(),
                                         [now](const ScheduledNotification& n) { return n.due > now; });
  if (due == pending_.end()) return;
  std::vector<ScheduledNotification> shown(std::make_move_iterator(due), std::make_move_iterator(pending_.end()));
  pending_.erase(due, pending_.end());
  // Earliest first; equal times keep the order in which they were sent.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const ScheduledNotification& a, const ScheduledNotification& b) { return a.due < b.due; });
  Persist();  // before showing: a notification is never shown twice, even if showing crashes
  for (const ScheduledNotification& notification : shown) presenter_.Show(notification.title, notification.text);
}

void DesktopNotifications::SendAfter(std::chrono::seconds delay, const SimpleNotification& notification) {
  Schedule(ScheduledNotification{0, "simple", "", notification.title, notification.text, notification.callbackData,
                                 clock_.Now() + delay});
}

void DesktopNotifications::CancelAllPending() {
  // This is the tag SendAfter gives its entries; channel notifications stay pending.
  std::erase_if(pending_, [](const ScheduledNotification& n) { return n.service == "simple"; });
  Persist();
}

std::optional<NotificationCallback> DesktopNotifications::TakeNotificationCallback() {
  if (!openingData_) return std::nullopt;
  NotificationCallback callback{std::move(*openingData_)};
  // Moving from the value leaves the optional engaged, so without the reset a second call would
  // report a callback again.
  openingData_.reset();
  return callback;
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
  channels_.insert_or_assign(channel.id, channel);
}

int DesktopNotifications::Send(const ChannelNotification& notification, std::string_view channelId) {
  if (!channels_.contains(channelId))
    Log("Notification '" + notification.title + "' sent on the unregistered channel '" + std::string(channelId) + "'");
  return Schedule(ScheduledNotification{0, "channel", std::string(channelId), notification.title, notification.text,
                                        "", notification.fireTime});
}

void DesktopNotifications::CancelScheduled(int id) {
  std::erase_if(pending_, [id](const ScheduledNotification& n) { return n.id == id; });
  Persist();
}

void DesktopNotifications::CancelDisplayed(int id) {
  Log("Notification " + std::to_string(id) + " withdrawn (a shown desktop notification stays on screen)");
}

int DesktopNotifications::Schedule(ScheduledNotification notification) {
  // Replaces the 0 that both callers pass: after a stored last id of 7 the next notification gets
  // 8.
  notification.id = ++lastId_;
  pending_.push_back(std::move(notification));
  Persist();
  return lastId_;
}

void DesktopNotifications::Persist() const {
  // The last id is saved beside the list because shown and cancelled entries leave it: ids taken
  // from the list alone could repeat after a restart.
  file_.Write(StoreDictionary{{std::string(kPendingKey), ToXmlText(pending_)}, {std::string(kLastIdKey), lastId_}});
}

}  // namespace Platform
