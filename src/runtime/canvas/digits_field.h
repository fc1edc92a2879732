#pragma once
#include <string>

#include "platform/core/event.h"
#include "runtime/canvas/pointer_handler.h"

namespace Runtime {
class Input;
}

namespace Runtime::Ui {

// A number typed in: a tap on it starts typing, a press anywhere else or Return ends it. Only the
// digit keys (top row or keypad) add to it, up to `maxLength`; Backspace takes the last one off;
// every other key is ignored. Shows its value, or `placeholder` while empty and not typing, in the
// Text of its child "Text". `onSubmit` is raised with the value on Return.
class DigitsField final : public PointerHandler {
 public:
  explicit DigitsField(const Input* keys) : keys_(keys) {}
  // A template's copy keeps the settings and the value, not the listeners.
  DigitsField(const DigitsField& other)
      : PointerHandler(other), maxLength(other.maxLength), placeholder(other.placeholder), keys_(other.keys_),
        value_(other.value_) {}
  std::unique_ptr<Component> Clone() const override { return std::make_unique<DigitsField>(*this); }

  Platform::Event<const std::string&> onSubmit;
  int maxLength = 4;
  std::string placeholder;

  const std::string& Value() const { return value_; }
  // Keeps the digits of the text, as many as fit.
  void SetValue(const std::string& text);
  bool IsTyping() const { return typing_; }

  void OnPointerClick() override { typing_ = true; }
  void Update() override;
  void OnDisable() override { typing_ = false; }

 private:
  void Show();

  const Input* keys_;
  std::string value_;
  bool typing_ = false;
};

}  // namespace Runtime::Ui
