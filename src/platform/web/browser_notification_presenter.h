#pragma once
#include <string>

#include "platform/notifications/notification_presenter.h"

namespace Platform {

// A notification through the page's service worker, when the player has allowed the site's
// notifications; the log otherwise. The game never asks for the permission itself.
class BrowserNotificationPresenter final : public NotificationPresenter {
 public:
  void Show(const std::string& title, const std::string& text) override;
};

}  // namespace Platform
