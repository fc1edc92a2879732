#pragma once
#include "platform/core/event.h"
#include "platform/device/reachability.h"
#include "platform/time/routine.h"
#include "runtime/canvas/button.h"
#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/rect_transform.h"
#include "runtime/component.h"
#include "runtime/scene_object.h"
#include "runtime/tween/tween_manager.h"
#include "ui/network/network_look.h"
#include "ui/screens/modal_panel.h"

namespace Chess::Game {

// The parts of the panel the box moves and listens to.
struct NoInternetBoxParts {
  Runtime::Ui::CanvasGroup* group = nullptr;
  Runtime::Ui::RectTransform* card = nullptr;
  Runtime::Ui::Button* retryButton = nullptr;
};

// The panel that covers the screen while the device reports no network. Shown (its object made
// active), it dims and catches every tap, so nothing behind it can be played, and tests the
// reachability once a frame until a network is back; then it closes by itself in that same frame.
// Only the network closes it: the back key, which it takes while shown, does nothing.
class NoInternetBox final : public Runtime::Component, public Kora::ModalPanel {
 public:
  NoInternetBox(const Platform::Reachability& reachability, Runtime::TweenManager& tweens, NetworkLook::Motion motion,
                NoInternetBoxParts parts);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  bool IsShown() const { return Object().ActiveSelf(); }
  void Show() { Object().SetActive(true); }
  // The retry button: polls again (a second copy beside a running one ends in the same frame).
  void OnRetry();
  void Close() { Object().SetActive(false); }

  bool IsModalOpen() const override { return IsShown(); }
  void OnBackKey() override {}

 private:
  Platform::Routine checkInternet();

  const Platform::Reachability& reachability_;
  Runtime::TweenManager& tweens_;
  NetworkLook::Motion motion_;
  NoInternetBoxParts parts_;
  Platform::ListenerHandle retryListener_;
};

}  // namespace Chess::Game
