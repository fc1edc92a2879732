#pragma once
#include "platform/adverts/desktop_adverts.h"
#include "runtime/canvas/button.h"
#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/text.h"
#include "runtime/component.h"
#include "runtime/scene.h"
#include "view/pointer_input.h"
#include "ui/menu_kit/menu_look.h"
#include "ui/screens/modal_panel.h"

namespace Kora {

// Draws the desktop's adverts, which have no network to come from: a rewarded or interstitial
// advert is a panel over everything with a countdown (rewarded) and a close button, the banner a
// strip along the bottom. It only mirrors the service's state each frame; the service counts the
// countdown down and pays the reward when it ends. Closed early, a rewarded advert earns nothing.
// While an advert is up the back key is its close button, never a step back on the screen behind.
class AdvertStandIn final : public Runtime::Component, public ModalPanel {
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

  bool IsModalOpen() const override { return adverts_.IsRewardedShowing() || adverts_.IsInterstitialShowing(); }
  void OnBackKey() override { Close(); }

 private:
  void Show();
  void Close();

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
