#pragma once
#include <memory>

#include "platform/adverts/adverts.h"
#include "platform/storage/preference_store.h"
#include "runtime/canvas/button.h"
#include "ui/screens/screen.h"
#include "ui/shop/currency_counter_text.h"
#include "view/follow_reward_view.h"
#include "view/hint_grants.h"

namespace Kora {

// The hint shop ("shop"): the hint counter, a rewarded advert worth two hints and the one-time grant
// for following the game's social page. The hint currency does the granting; the screen keeps a
// rewarded advert asked for while it can be watched, and swaps the follow offer for its thanks once
// the grant was given (also on a later run).
class ShopScreen final : public Screen, public FollowRewardView {
 public:
  struct Parts {
    Runtime::Ui::Button* watchAd = nullptr;
    Runtime::Ui::Button* follow = nullptr;
    // The follow button's description; swapped with `followed` when rewarded.
    Runtime::SceneObject* followOffer = nullptr;
    Runtime::SceneObject* followed = nullptr;
    std::unique_ptr<CurrencyCounterText> counter;
  };

  ShopScreen(Runtime::TweenManager& tweens, Platform::Adverts& adverts, const Platform::PreferenceStore& preferences,
             Parts parts);
  ~ShopScreen() override;

  // The buttons act through the hint currency once it exists.
  void Follow(HintGrants& currency) { currency_ = &currency; }

  CurrencyCounterText& Counter() const { return *parts_.counter; }
  const Parts& GetParts() const { return parts_; }

  void OnShowing() override;
  void Update() override;
  void ShowFollowed() override;

 private:
  void RequestAdvertIfNeeded();
  void ShowFollowState(bool followed);

  Platform::Adverts& adverts_;
  const Platform::PreferenceStore& preferences_;
  Parts parts_;
  HintGrants* currency_ = nullptr;
  Platform::ListenerHandle closedListener_;
};

}  // namespace Kora
