#pragma once
#include "platform/adverts/desktop_adverts.h"
#include "runtime/canvas/button.h"
#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/text.h"
#include "runtime/component.h"
#include "runtime/scene.h"
#include "view/pointer_input.h"
#include "ui/home/menu_look.h"

namespace Kora {

// Draws the desktop's adverts, which have no network to come from: a rewarded or interstitial
// advert is a panel over everything with a countdown (rewarded) and a close button, the banner a
// strip along the bottom. It only mirrors the service's state each frame; the service counts the
// countdown down and pays the reward when it ends. Closed early, a rewarded advert earns nothing.
class AdvertStandIn final : public Runtime::Component {
 public:
  struct Parts {
    Runtime::Ui::CanvasGroup* panel = nullptr;
    Runtime::Ui::Text* countdown = nullptr;
    Runtime::Ui::Button* close = nullptr;
    Runtime::SceneObject* banner = nullptr;
  };

  AdvertStandIn(Platform::DesktopAdverts& adverts, const MenuLook& look, Parts parts);

  void Update() override;
  const Parts& GetParts() const { return parts_; }

 private:
  void Show();

  Platform::DesktopAdverts& adverts_;
  std::string rewardedText_;
  std::string interstitialText_;
  Parts parts_;
};

// "ui/adverts.json" in the assets folder.
MenuLook LoadAdvertLook();

// The stand-in on a canvas of its own, drawn over every other canvas (`sortingOrder`).
AdvertStandIn& CreateAdvertStandIn(Runtime::Scene& scene, const Chess::Game::PointerInput* input,
                                   Platform::DesktopAdverts& adverts, const MenuLook& look = LoadAdvertLook(),
                                   int sortingOrder = 100);

}  // namespace Kora
