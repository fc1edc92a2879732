/*
 * Drives a digits-only input field with scripted taps and keys, one event per frame, and checks
 * its value, its label and what it submits. Keys count only between a tap on the field and either
 * return or a press elsewhere.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "canvas_scene.h"
#include "runtime/canvas/digits_field.h"
#include "runtime/canvas/image.h"
#include "runtime/canvas/text.h"
#include "runtime/canvas/ui_object.h"
#include "runtime/input.h"

namespace Runtime::Ui {
namespace {

class PageNumberField : public CanvasScene {
 protected:
  PageNumberField() {
    RectTransform& rect = CreateUiObject(scene, "JumpTo", canvas.Object());
    // Centred on the 540 × 960 canvas, the field covers x 210 to 330 and y 452 to 508, so a tap at
    // (270, 480) hits it and one at (50, 50) misses.
    rect.Place({0.5f, 0.5f}, {0, 0}, {120, 56});
    rect.Object().AddComponent<Image>();
    field = &rect.Object().AddComponent<DigitsField>(&input);
    field->placeholder = "page";
    field->onSubmit.Add([this](const std::string& value) { submitted.push_back(value); });
    label = &CreateUiObject(scene, "Text", rect.Object()).Object().AddComponent<Text>();
  }

  void Type(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
      Frame({InputEvent::KeyDown(key)});
      Frame({InputEvent::KeyUp(key)});
    }
  }

  DigitsField* field = nullptr;
  Text* label = nullptr;
  std::vector<std::string> submitted;
};

TEST_F(PageNumberField, TakesOnlyDigitsUpToItsLengthOnceTapped) {
  Frame();
  EXPECT_EQ(label->text, "page");
  Type({"3"});
  EXPECT_EQ(field->Value(), "") << "keys before a tap go elsewhere";

  Tap({270, 480}, {270, 480});
  EXPECT_TRUE(field->IsTyping());
  // The letter and the space are dropped, "keypad 2" counts as 2, and the last two nines exceed
  // the four-digit limit.
  Type({"a", "1", "keypad 2", "space", "9", "9", "9", "9"});
  EXPECT_EQ(field->Value(), "1299");
  EXPECT_EQ(label->text, "1299");
  Type({"backspace", "return"});
  EXPECT_EQ(submitted, (std::vector<std::string>{"129"}));
  EXPECT_FALSE(field->IsTyping());
}

TEST_F(PageNumberField, APressElsewhereEndsTypingAndSetValueKeepsTheDigits) {
  Tap({270, 480}, {270, 480});
  Tap({50, 50}, {50, 50});
  Type({"7"});
  EXPECT_EQ(field->Value(), "");
  field->SetValue("abc");
  EXPECT_EQ(field->Value(), "");
  // The digits are 4, 5, 6, 7, 8, 9, cut to the first four.
  field->SetValue("x4y56789");
  EXPECT_EQ(field->Value(), "4567");
}

}  // namespace
}  // namespace Runtime::Ui
