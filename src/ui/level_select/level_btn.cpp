/*
 * Shows one level's state on a button whose parts are children found by name. Awake stores the
 * pointers, and the setUp calls then switch colours, marks and input from them, so Awake has to
 * come first. The level's index is kept in the object's name.
 */
#include "ui/level_select/level_btn.h"

#include <string>

#include "runtime/canvas/button.h"
#include "runtime/canvas/image.h"
#include "runtime/canvas/text.h"

namespace Kora {

void LevelBtn::Awake() {
  StarsContainer = Object().FindChild("Stars");
  bkMarkTick = Object().FindChild("Tick");
  lockIcon = Object().FindChild("Lock");
  starSlots = Object().FindChild("Slots");
  masteryMark = Object().FindChild("Mastery");
  ringMark = Object().FindChild("Ring");
  Runtime::SceneObject* number = Object().FindChild("Number");
  numtext = number ? number->GetComponent<Runtime::Ui::Text>() : nullptr;
}

void LevelBtn::setUp(int stars, bool isLocked, bool isBookMarked) {
  if (numtext) numtext->colour = isLocked ? LockedTextColor : UnLockedTextColor;
  if (auto* face = Object().GetComponent<Runtime::Ui::Image>()) {
    face->colour = isLocked ? LockedButtonColor : UnLockedButtonColor;
    // A press on a locked level belongs to the strip under it, so a swipe may start there.
    face->hitTarget = !isLocked;
  }
  Button().interactable = !isLocked;
  // With 2 stars, children 0 and 1 are on and child 2 is off; with 0 the whole row is hidden.
  if (StarsContainer) {
    StarsContainer->SetActive(stars > 0);
    for (int k = 0; k < StarsContainer->ChildCount(); ++k) StarsContainer->Child(k).SetActive(k < stars);
  }
  if (bkMarkTick) bkMarkTick->SetActive(!isLocked && isBookMarked);
  if (lockIcon) lockIcon->SetActive(isLocked);
  if (starSlots) starSlots->SetActive(!isLocked);
}

void LevelBtn::setUp(const LevelBtnState& state) {
  // Must pass through the shared part first; only the two marks it does not know are left to set
  // here.
  setUp(state.stars, state.locked, state.ticked);
  if (masteryMark) masteryMark->SetActive(!state.locked && state.mastered);
  if (ringMark) ringMark->SetActive(!state.locked && state.ringed);
}

void LevelBtn::setNumtext(int num) {
  if (numtext) numtext->text = std::to_string(num);
}

int LevelBtn::Index() const { return std::stoi(Object().Name()); }

// Dereferenced unchecked, so the object must carry a Button.
Runtime::Ui::Button& LevelBtn::Button() const { return *Object().GetComponent<Runtime::Ui::Button>(); }

}  // namespace Kora
