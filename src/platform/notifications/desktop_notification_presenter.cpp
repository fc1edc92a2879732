#include "platform/core/log.h"
#include "platform/notifications/desktop_notification_presenter.h"

namespace Platform {

DesktopNotificationPresenter::DesktopNotificationPresenter(ProcessLauncher& launcher, bool notifySendAvailable)
    : launcher_(launcher), notifySendAvailable_(notifySendAvailable) {}

void DesktopNotificationPresenter::Show(const std::string& title, const std::string& text) {
  // "--" ends the options, so a title that starts with a dash is still shown as a title.
  if (notifySendAvailable_ && launcher_.Launch({"notify-send", "--app-name=Zelvar", "--", title, text})) return;
  Log("Notification: " + title + " | " + text);
}

}  // namespace Platform
