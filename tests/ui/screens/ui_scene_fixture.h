#pragma once
#include <cmath>
#include <string>

#include "runtime/canvas/canvas.h"
#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/rect_transform.h"
#include "runtime/input.h"
#include "runtime/scene.h"
#include "runtime/tween/tween_manager.h"

// A 540×960 scene with one canvas, its tweens and its input, advanced by hand at 60 frames a second.
struct UiSceneFixture {
  UiSceneFixture() : canvas(scene.CreateObject("Canvas")) {
    scene.SetTweens(&tweens);
    canvas.AddComponent<Runtime::Ui::RectTransform>();
    canvas.AddComponent<Runtime::Ui::Canvas>(&input);
  }

  // A full-canvas panel with a group, ready for a screen or pop-up component.
  Runtime::SceneObject& Panel(std::string name) {
    Runtime::SceneObject& panel = scene.CreateObject(std::move(name), &canvas);
    panel.AddComponent<Runtime::Ui::RectTransform>().Stretch(0, 0, 0, 0);
    panel.AddComponent<Runtime::Ui::CanvasGroup>();
    return panel;
  }

  void Frame(float seconds = kFrame) {
    input.BeginFrame();
    scene.RunFrame(seconds);
  }
  void Run(float seconds) {
    for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) Frame();
  }

  static constexpr float kFrame = 1.0f / 60.0f;
  // Before the scene: its components kill their tweens when they go.
  Runtime::TweenManager tweens;
  Runtime::Scene scene{{540.0f, 960.0f}};
  Runtime::Input input;
  Runtime::SceneObject& canvas;
};
