#pragma once
#include <string>

#include "platform/device/detached_process_launcher.h"
#include "platform/device/process_launcher.h"
#include "platform/notifications/notification_presenter.h"

namespace Platform {

// The desktop's notification bubble through notify-send when the machine has it; the log otherwise,
// or when it cannot be started.
class DesktopNotificationPresenter final : public NotificationPresenter {
 public:
  DesktopNotificationPresenter(ProcessLauncher& launcher, bool notifySendAvailable);
  explicit DesktopNotificationPresenter(ProcessLauncher& launcher)
      : DesktopNotificationPresenter(launcher, FindExecutable("notify-send").has_value()) {}
  void Show(const std::string& title, const std::string& text) override;

 private:
  ProcessLauncher& launcher_;
  bool notifySendAvailable_;
};

}  // namespace Platform
