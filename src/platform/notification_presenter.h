#pragma once
#include <string>

#include "platform/process_launcher.h"

namespace Platform {

// Puts a notification that has fallen due in front of the player.
class NotificationPresenter {
 public:
  virtual ~NotificationPresenter() = default;
  virtual void Show(const std::string& title, const std::string& text) = 0;
};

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
