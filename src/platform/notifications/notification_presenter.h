#pragma once
#include <string>

namespace Platform {

// Puts a notification that has fallen due in front of the player.
class NotificationPresenter {
 public:
  virtual ~NotificationPresenter() = default;
  virtual void Show(const std::string& title, const std::string& text) = 0;
};

}  // namespace Platform
