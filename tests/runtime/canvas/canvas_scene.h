#pragma once
#include <gtest/gtest.h>

#include <initializer_list>

#include "runtime/canvas/ui_object.h"
#include "runtime/input.h"

namespace Runtime::Ui {

// A 540 × 960 scene with one canvas on scripted input, advanced a frame at a time at 60 Hz.
class CanvasScene : public ::testing::Test {
 protected:
  void Frame(std::initializer_list<InputEvent> events = {}) {
    for (const InputEvent& event : events) input.Push(event);
    input.BeginFrame();
    scene.RunFrame(1.0f / 60.0f);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void Tap(ScreenPoint down, ScreenPoint up) {
    Frame({InputEvent::Down(PointerButton::Primary, down)});
    Frame({InputEvent::Moved(up)});
    Frame({InputEvent::Up(PointerButton::Primary, up)});
  }

  Scene scene{{540, 960}};
  Input input;
  Canvas& canvas = CreateCanvas(scene, "Canvas", &input);
};

}  // namespace Runtime::Ui
