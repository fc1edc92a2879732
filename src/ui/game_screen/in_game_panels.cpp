// The named in-game panels, which slide and fade in one at a time, and the promotion choice.
#include "ui/game_screen/game_screen.h"
#include "ui/screens/group_switch.h"

namespace Kora {

const PopUpInfo* GameScreen::getPopUp(std::string_view name) const {
  for (const PopUpInfo& info : parts_.pops)
    if (info.name == name) return &info;
  return nullptr;
}

void GameScreen::showPopUp(const PopUpInfo* shown) {
  const Motion& motion = look_.motion.panel;
  for (const PopUpInfo& info : parts_.pops) {
    if (&info != shown) {
      hidePopUp(info);
      continue;
    }
    const float x = info.rect->AnchoredPosition().x;
    Tweens().AnchoredPositionTo(*info.rect, {x, 0.0f}, motion.seconds).SetEase(motion.ease);
    Tweens().OpacityTo(*info.group, 1.0f, motion.seconds).SetEase(motion.ease).OnComplete([this, &info] {
      popUpActivate(true, info);
    });
  }
}

void GameScreen::hidePopUp(const PopUpInfo& info) {
  // A panel on its way out takes no more taps: a double tap must not retry or skip twice.
  popUpActivate(false, info);
  const Motion& motion = look_.motion.panel;
  const float x = info.rect->AnchoredPosition().x;
  Tweens().AnchoredPositionTo(*info.rect, {x, info.rect->Size().y + 10.0f}, motion.seconds).SetEase(motion.ease);
  Tweens().OpacityTo(*info.group, 0.0f, motion.seconds).SetEase(motion.ease).OnComplete([this, &info] {
    popUpActivate(false, info);
  });
}

void GameScreen::popUpActivate(bool state, const PopUpInfo& info) { SetTakesInput(*info.group, state); }

void GameScreen::OpenPromotionSelect(bool open, bool showWhite) {
  for (int i = 0; i < parts_.P_Container->ChildCount(); ++i) {
    Runtime::SceneObject& choice = parts_.P_Container->Child(i);
    if (Runtime::SceneObject* white = choice.FindChild("white")) white->SetActive(showWhite);
    if (Runtime::SceneObject* black = choice.FindChild("black")) black->SetActive(!showWhite);
  }
  promotionOpen_ = open;
  // Closing, the choice is deaf at once, so a second tap cannot choose twice.
  if (!open) SetTakesInput(*parts_.promotionPopUp.group, false);
  const Motion& motion = open ? look_.motion.promotionOpen : look_.motion.promotionClose;
  Tweens()
      .ScaleTo(*parts_.promotionCard, open ? 1.0f : look_.motion.promotionClosedScale, motion.seconds)
      .SetEase(motion.ease);
  // The card's overshoot and bounce belong to its size: an opacity that bounced would flicker.
  Tweens()
      .OpacityTo(*parts_.promotionPopUp.group, open ? 1.0f : 0.0f, motion.seconds)
      .SetEase(look_.motion.promotionFadeEase)
      .OnComplete([this, open] { SetTakesInput(*parts_.promotionPopUp.group, open); });
}

}  // namespace Kora
