/*
 * Keeps the list of pop-ups, hides them all at start and forwards a show request to the one whose
 * id matches. The list has to be filled before Start, which prepares only the entries it finds.
 */
#include "ui/popups/pop_up_manager.h"

#include <string>
#include <utility>

#include "platform/core/log.h"
#include "runtime/scene_object.h"

namespace Kora {

PopUpManager* PopUpManager::Instance = nullptr;

void PopUpManager::Awake() {
  if (!Instance) Instance = this;
}

void PopUpManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void PopUpManager::Start() {
  for (PopUp* popUp : popUps) {
    // Initialize comes first because HideImmediatly uses the rectangle and group it looks up. The
    // object stays active; hiding works through the group.
    popUp->Initialize();
    popUp->Object().SetActive(true);
    popUp->HideImmediatly();
  }
}

PopUp* PopUpManager::getPopUpById(std::string_view id) const {
  // When two pop-ups share an id, the earlier in the list wins.
  for (PopUp* popUp : popUps)
    if (popUp->popUpId == id) return popUp;
  return nullptr;
}

void PopUpManager::show(std::string_view id) { show(id, {}, nullptr); }

void PopUpManager::show(std::string_view id, const PopUpData& outData, PopUpClose popUpCloseCallBack) {
  PopUp* popUp = getPopUpById(id);
  if (!popUp) {
    Platform::Log("PopUpManager: no pop-up \"" + std::string(id) + "\"");
    return;
  }
  popUp->show(outData, std::move(popUpCloseCallBack));
}

}  // namespace Kora
