#pragma once
#include "runtime/component.h"

namespace Runtime::Ui {

// Keeps a UI subtree inside its object's rectangle: the object and everything below it are drawn
// only within the rectangle's screen bounds (nested masks intersect), and nothing of it is hit
// outside them. A strip of pages shows its current page alone; a title moves within its slot.
class RectMask final : public Copyable<RectMask> {};

}  // namespace Runtime::Ui
