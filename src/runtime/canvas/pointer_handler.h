#pragma once
#include "runtime/canvas/ui_geometry.h"
#include "runtime/component.h"

namespace Runtime::Ui {

// A control the canvas sends the pointer to: the nearest handler on or above the topmost hit graphic
// receives a press when it takes input, then the drags and the release of that press, and a click when
// the release is over it as well. Points are screen points. When a press on a control that does not
// drag moves further than a few points, the nearest handler above it that drags (a scroll view
// around a page of buttons) takes the press over: the control sees its release, without a click.
class PointerHandler : public Component {
 public:
  bool interactable = true;

  // Its own flag and those of the canvas groups above it.
  bool TakesInput() const;
  virtual bool Drags() const { return false; }

  virtual void OnPointerDown(Vec2 /*screen*/) {}
  virtual void OnDrag(Vec2 /*screen*/) {}
  virtual void OnPointerUp(Vec2 /*screen*/) {}
  virtual void OnPointerClick() {}
};

}  // namespace Runtime::Ui
