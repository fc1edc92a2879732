/*
 * Keeps two lists, notifications waiting for their time and those fallen due, and moves entries
 * from the first to the second as the clock passes them. Both services schedule into the same
 * waiting list and draw ids from one counter; the service text in an entry tells them apart. The
 * constructor restores the lists and the counter, and changes to them are followed by a rewrite of
 * the store. A start from a tapped notification is checked against both lists, and the match is
 * used up.
 */
#include "platform/notifications/desktop_notifications.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/storage/xml_record.h"

namespace Platform {
namespace {

constexpr std::string_view kPendingKey = "pending";
constexpr std::string_view kLastIdKey = "last id";
constexpr std::string_view kShownKey = "shown";
// A tray holds a few; older ones cannot be tapped any more.
constexpr std::size_t kMaxShown = 16;

// A missing key gives an empty list. A value of another type makes std::get throw, which is
// handled like unreadable XML, so one bad list does not cost the other.
std::vector<ScheduledNotification> ReadList(const StoreDictionary& stored, std::string_view key) {
  const auto found = stored.find(key);
  if (found == stored.end()) return {};
  try {
    return FromXmlText<std::vector<ScheduledNotification>>(std::get<std::string>(found->second));
  } catch (const std::exception& error) {
    Log(std::string("Scheduled notifications could not be read (") + error.what() + ")");
    return {};
  }
}

}  // namespace

DesktopNotifications::DesktopNotifications(const std::filesystem::path& folder, StoreFiles& files,
                                           const DeviceClock& clock, NotificationPresenter& presenter,
                                           std::optional<std::string> openingNotificationData)
    : files_(files),
      file_(folder / "notifications.store"),
      clock_(clock),
      presenter_(presenter),
      openingData_(std::move(openingNotificationData)) {
  const std::optional<StoreDictionary> stored = files_.Read(file_);
  if (!stored) return;
  // The counter is stored apart from the lists, so numbering continues even when both are empty.
  if (const auto found = stored->find(kLastIdKey); found != stored->end())
    if (const auto* lastId = std::get_if<std::int32_t>(&found->second)) lastId_ = *lastId;
  pending_ = ReadList(*stored, kPendingKey);
  shown_ = ReadList(*stored, kShownKey);
}

void DesktopNotifications::ShowDueNotifications() {
  const DateTime now = clock_.Now();
  // Entries still waiting move to the front, in scheduling order. With now at 100, dues 90, 120,
  // 100 become 120 | 90, 100: an entry due exactly now counts as due.
  const auto due = std::stable_partition(pending_.begin(), pending_.end(),
                                         [now](const ScheduledNotification& n) { return n.due > now; });
  // Without this, every call would rewrite the store.
  if (due == pending_.end()) return;
  std::vector<ScheduledNotification> shown(std::make_move_iterator(due), std::make_move_iterator(pending_.end()));
  pending_.erase(due, pending_.end());
  // Keeps shown_ newest last, which the trimming below and the backward search in TakeTappable
  // rely on.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const ScheduledNotification& a, const ScheduledNotification& b) { return a.due < b.due; });
  shown_.insert(shown_.end(), shown.begin(), shown.end());
  // With 15 kept and 3 new, the oldest 2 go. The loop below runs over the new batch, so trimming
  // hides none of it.
  if (shown_.size() > kMaxShown) shown_.erase(shown_.begin(), shown_.end() - kMaxShown);
  Persist();  // before showing: a notification is never shown twice, even if showing crashes
  for (const ScheduledNotification& notification : shown) presenter_.Show(notification.title, notification.text);
}

void DesktopNotifications::SendAfter(std::chrono::seconds delay, const SimpleNotification& notification) {
  Schedule(ScheduledNotification{0, "simple", "", notification.title, notification.text, notification.callbackData,
                                 clock_.Now() + delay});
}

void DesktopNotifications::CancelAllPending() {
  std::erase_if(pending_, [](const ScheduledNotification& n) { return n.service == "simple"; });
  Persist();
}

std::optional<NotificationCallback> DesktopNotifications::TakeNotificationCallback() {
  if (!openingData_) return std::nullopt;
  NotificationCallback callback{std::move(*openingData_)};
  // A moved-from optional still holds a value, so without the reset a second call would report
  // again.
  openingData_.reset();
  if (TakeTappable(callback.data)) return callback;
  Log("Opened with notification data \"" + callback.data + "\", but no such notification has fallen due; ignored");
  return std::nullopt;
}

// The newest due notification with that data, whether or not it was shown yet: one due while the
// game was closed may be tapped before the frame loop shows it.
bool DesktopNotifications::TakeTappable(std::string_view callbackData) {
  const DateTime now = clock_.Now();
  const auto matches = [&](const ScheduledNotification& n) {
    return n.service == "simple" && n.callbackData == callbackData && n.due <= now;
  };
  for (auto* list : {&shown_, &pending_}) {
    const auto found = std::find_if(list->rbegin(), list->rend(), matches);
    if (found == list->rend()) continue;
    // A reverse iterator's base is one past its element: for a match at index 1, found.base() is
    // index 2 and the next one's base is index 1.
    list->erase(std::next(found).base());
    Persist();
    return true;
  }
  return false;
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
  channels_.insert_or_assign(channel.id, channel);
}

int DesktopNotifications::Send(const ChannelNotification& notification, std::string_view channelId) {
  // An unregistered channel is only logged; the notification is scheduled all the same.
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
  // Replaces the placeholder 0 the callers pass; the first id in a new store is 1.
  notification.id = ++lastId_;
  pending_.push_back(std::move(notification));
  Persist();
  return lastId_;
}

void DesktopNotifications::Persist() const {
  files_.Write(file_, StoreDictionary{{std::string(kPendingKey), ToXmlText(pending_)},
                                      {std::string(kShownKey), ToXmlText(shown_)},
                                      {std::string(kLastIdKey), lastId_}});
}

}  // namespace Platform
