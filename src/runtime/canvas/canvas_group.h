#pragma once
#include "runtime/component.h"

namespace Runtime::Ui {

// Fades a UI subtree and switches its input: the opacity multiplies down through nested groups;
// without `interactable` no control below takes input, without `blocksPointer` nothing below is hit
// (the pointer passes through to what lies beneath, the world included).
class CanvasGroup final : public Copyable<CanvasGroup> {
 public:
  float Opacity() const { return opacity_; }
  void SetOpacity(float opacity) { opacity_ = opacity; }
  bool interactable = true;
  bool blocksPointer = true;

 private:
  float opacity_ = 1.0f;
};

}  // namespace Runtime::Ui
