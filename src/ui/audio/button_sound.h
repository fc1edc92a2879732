#pragma once
#include <string>

#include "platform/core/event.h"

namespace Kora {

// The click sound of one button: each click plays `id` through the audio manager, if there is one.
class ButtonSound {
 public:
  explicit ButtonSound(Platform::Event<>& onClick, std::string id = "click");
  ~ButtonSound();
  ButtonSound(const ButtonSound&) = delete;
  ButtonSound& operator=(const ButtonSound&) = delete;

  const std::string id;

 private:
  Platform::Event<>& onClick_;
  Platform::ListenerHandle listener_;
};

}  // namespace Kora
