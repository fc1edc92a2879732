#pragma once
#include <string>

#include "runtime/canvas/image.h"
#include "runtime/canvas/ui_object.h"

namespace Runtime::Ui {

// An image on a rectangle of its own at `at` in `parent`, for the tests that draw and hit panels.
inline Image& Panel(Scene& scene, const std::string& name, SceneObject& parent, Rect at) {
  RectTransform& rect = CreateUiObject(scene, name, parent);
  rect.Place({0, 0}, {at.x, at.y}, {at.width, at.height});
  return rect.Object().AddComponent<Image>();
}

}  // namespace Runtime::Ui
