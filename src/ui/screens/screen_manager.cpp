#include "ui/screens/screen_manager.h"

#include <algorithm>

#include "platform/core/log.h"
#include "runtime/input.h"
#include "runtime/scene_object.h"

namespace Kora {

ScreenManager* ScreenManager::Instance = nullptr;

void ScreenManager::Awake() {
  if (!Instance) Instance = this;
}

void ScreenManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ScreenManager::Start() {
  // Parking also initialises each screen, and show needs the rectangle and group found there.
  ParkAll();
  show(mainId, false, true);
}

void ScreenManager::Update() {
  if (mobileBackBtnEnable && input_ && input_->BackWentDown()) OnBackPressed();
}

void ScreenManager::OnBackPressed() {
  if (ModalPanel* panel = OpenModalPanel()) return panel->OnBackKey();
  // A second tap while the first one's screens still slide would skip the screen coming in.
  if (!IsSwitching()) Back();
}

void ScreenManager::ParkAll() {
  for (Screen* screen : screens) {
    screen->Initialize();
    screen->Object().SetActive(true);
    screen->hide(true, true);
  }
}

bool ScreenManager::IsSwitching() const {
  return std::any_of(screens.begin(), screens.end(), [](const Screen* screen) { return screen->IsMoving(); });
}

ModalPanel* ScreenManager::OpenModalPanel() const {
  for (auto panel = modalPanels.rbegin(); panel != modalPanels.rend(); ++panel)
    if ((*panel)->IsModalOpen()) return *panel;
  return nullptr;
}

Screen* ScreenManager::getScreenById(std::string_view id) const {
  for (Screen* screen : screens)
    if (screen->screenId == id) return screen;
  return nullptr;
}

void ScreenManager::show(std::string_view id) {
  if (id == CurrentScreenId()) return;
  show(id, false, false);
}

void ScreenManager::show(std::string_view id, bool back, bool immediate) {
  Screen* target = getScreenById(id);
  // Hiding the current screen for a name that shows nothing would leave the player on a blank canvas.
  if (!target) {
    Platform::Log("ScreenManager: no screen \"" + std::string(id) + "\"; staying on \"" + CurrentScreenId() + "\"");
    return;
  }
  if (currentScreen) currentScreen->hide(back, immediate);
  if (target->screenId == CurrentScreenId()) return;
  target->show(immediate);
  OnSwitchingScreens.Raise(CurrentScreenId(), target->screenId, back, target->showBackButton);
  currentScreen = target;
  if (!back) ScreenStack.push_back(target);
}

void ScreenManager::Back() {
  if (ScreenStack.size() < 2) return;
  // With a history of [main, settings, main] this picks settings, and [main, settings] remains.
  Screen* previous = ScreenStack[ScreenStack.size() - 2];
  OnSwitchingScreens.Raise(CurrentScreenId(), previous->screenId, true, previous->showBackButton);
  currentScreen->hide(true, false);
  // The last entry is the screen being left; an earlier visit of the same screen stays in the history.
  ScreenStack.pop_back();
  currentScreen = previous;
  previous->show(false);
}

void ScreenManager::home() {
  // With no current screen, show neither hides anything nor returns early when the player is
  // already home. A sliding home screen then comes in from the left, where ParkAll put it.
  currentScreen = nullptr;
  ScreenStack.clear();
  ParkAll();
  show(mainId, false, false);
}

}  // namespace Kora
