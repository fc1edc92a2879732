#pragma once
#include <string>
#include <vector>

#include "runtime/canvas/ui_painter.h"

namespace Runtime::Ui {

// Keeps every call: what was drawn (a rect, a shadow, an image file, a text), where, and the colour.
class RecordingUiPainter final : public UiPainter {
 public:
  struct Call {
    std::string what;
    Rect rect;
    Colour colour;
  };
  std::vector<Call> calls;

  void FillRect(const Rect& rect, float, float, Colour colour) override { calls.push_back({"rect", rect, colour}); }
  void DrawShadow(const Rect& rect, float, float, Colour colour) override { calls.push_back({"shadow", rect, colour}); }
  void DrawImage(const std::string& file, const Rect& rect, float, Colour tint, float) override {
    calls.push_back({file, rect, tint});
  }
  void DrawText(std::string_view text, const UiTextStyle& style, const Rect& box, Alignment, bool) override {
    calls.push_back({"text " + std::string(text), box, style.colour});
  }
  // "clip" with the rectangle, or "no clip".
  void SetClip(const std::optional<Rect>& clip) override {
    calls.push_back({clip ? "clip" : "no clip", clip.value_or(Rect{}), {}});
  }
};

}  // namespace Runtime::Ui
