/*
 * Decides whether a control accepts input by walking from its own object to the root; a single
 * CanvasGroup that is not interactable refuses it.
 */
#include "runtime/canvas/pointer_handler.h"

#include "runtime/canvas/canvas_group.h"
#include "runtime/scene_object.h"

namespace Runtime::Ui {

bool PointerHandler::TakesInput() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  for (const SceneObject* object = &Object(); object; object = object->Parent())
    if (const auto* group = object->GetComponent<CanvasGroup>(); group && !group->interactable) return false;
  return true;
}

}  // namespace Runtime::Ui
