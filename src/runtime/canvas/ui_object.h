#pragma once
#include <string>

#include "runtime/canvas/canvas.h"
#include "runtime/canvas/rect_transform.h"
#include "runtime/scene.h"

namespace Runtime::Ui {

// A UI object: a scene object with its RectTransform, under a parent of the canvas.
inline RectTransform& CreateUiObject(Scene& scene, std::string name, SceneObject& parent) {
  return scene.CreateObject(std::move(name), &parent).AddComponent<RectTransform>();
}

// A top-level canvas that takes the pointer from `input` (null: one that is only drawn).
inline Canvas& CreateCanvas(Scene& scene, std::string name, const Chess::Game::PointerInput* input) {
  SceneObject& object = scene.CreateObject(std::move(name));
  object.AddComponent<RectTransform>();
  return object.AddComponent<Canvas>(input);
}

}  // namespace Runtime::Ui
