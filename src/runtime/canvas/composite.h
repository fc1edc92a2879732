#pragma once
#include "runtime/component.h"

namespace Runtime::Ui {

// Marks a UI subtree that is drawn as one picture: a level button's face with its earned stars over
// their empty slots, the score graph's dots on their lines, a slider's knob on its track. The layout
// audit counts it as one widget, whose parts may lie over one another.
class Composite final : public Copyable<Composite> {};

}  // namespace Runtime::Ui
