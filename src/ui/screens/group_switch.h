#pragma once
#include "runtime/canvas/canvas_group.h"

namespace Kora {

// Whether a UI group takes input and catches the pointer: the two always go together here.
inline void SetTakesInput(Runtime::Ui::CanvasGroup& group, bool state) {
  group.interactable = state;
  group.blocksPointer = state;
}

// Shown at `shownOpacity` and taking input, or transparent and passed through by the pointer.
inline void SetGroupActive(Runtime::Ui::CanvasGroup& group, bool state, float shownOpacity = 1.0f) {
  group.SetOpacity(state ? shownOpacity : 0.0f);
  SetTakesInput(group, state);
}

}  // namespace Kora
