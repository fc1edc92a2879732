/*
 * Collects typed digits into a string and mirrors it into the child label. Each Update first ends
 * typing on a press outside the rectangle, then reads the keys while typing is on, and last
 * refreshes the label, so a changed placeholder or typing state shows up on the next frame.
 */
#include "runtime/canvas/digits_field.h"

#include "runtime/canvas/rect_transform.h"
#include "runtime/canvas/text.h"
#include "runtime/input.h"
#include "runtime/scene_object.h"

namespace Runtime::Ui {

void DigitsField::SetValue(const std::string& text) {
  value_.clear();
  for (const char c : text)
    if (c >= '0' && c <= '9' && static_cast<int>(value_.size()) < maxLength) value_ += c;
  Show();
}

void DigitsField::Update() {
  if (!keys_) return;
  // Tested before the keys, so a press outside also discards that frame's keystrokes, and onSubmit
  // is not raised.
  if (typing_ && keys_->PrimaryWentDown()) {
    const Chess::Game::ScreenPoint at = keys_->PointerPosition();
    const auto* rect = Object().GetComponent<RectTransform>();
    if (!rect || !rect->ContainsScreenPoint({at.x, at.y})) typing_ = false;
  }
  if (typing_) {
    for (char digit = '0'; digit <= '9'; ++digit) {
      const std::string key(1, digit);
      if ((keys_->KeyWentDown(key) || keys_->KeyWentDown("keypad " + key)) && static_cast<int>(value_.size()) < maxLength)
        value_ += digit;
    }
    if (keys_->KeyWentDown("backspace") && !value_.empty()) value_.pop_back();
    if (keys_->KeyWentDown("return") || keys_->KeyWentDown("keypad enter")) {
      // Cleared before the listeners run, so they already see IsTyping() as false.
      typing_ = false;
      onSubmit.Raise(value_);
    }
  }
  Show();
}

void DigitsField::Show() {
  SceneObject* child = Object().FindChild("Text");
  if (Text* label = child ? child->GetComponent<Text>() : nullptr)
    label->text = value_.empty() && !typing_ ? placeholder : value_;
}

}  // namespace Runtime::Ui
