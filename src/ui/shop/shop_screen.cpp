#include "ui/shop/shop_screen.h"

#include "runtime/scene_object.h"

namespace Kora {
namespace {

constexpr const char* followPreference = "Followed on insta";

}  // namespace

ShopScreen::ShopScreen(Runtime::TweenManager& tweens, Platform::Adverts& adverts,
                       const Platform::PreferenceStore& preferences, Parts parts)
    : Screen(tweens), adverts_(adverts), preferences_(preferences), parts_(std::move(parts)) {
  screenId = "shop";
  // The buttons are children of the screen and go with it, so their listeners need no removal.
  parts_.watchAd->onClick.Add([this] {
    RequestAdvertIfNeeded();
    if (currency_) currency_->WatchAd();
  });
  parts_.follow->onClick.Add([this] {
    if (currency_) currency_->FollowInsta();
  });
  // The next advert is asked for as soon as one has gone, paid out or closed early, so the button is
  // ready again.
  closedListener_ = adverts_.onRewardedClosed.Add([this] { RequestAdvertIfNeeded(); });
  ShowFollowState(preferences_.GetInt(followPreference, 0) != 0);
}

ShopScreen::~ShopScreen() { adverts_.onRewardedClosed.Remove(closedListener_); }

void ShopScreen::OnShowing() {
  Screen::OnShowing();
  RequestAdvertIfNeeded();
  ShowFollowState(preferences_.GetInt(followPreference, 0) != 0);
}

void ShopScreen::Update() { parts_.watchAd->interactable = adverts_.IsRewardedLoaded(); }

void ShopScreen::ShowFollowed() { ShowFollowState(true); }

void ShopScreen::RequestAdvertIfNeeded() {
  if (!adverts_.IsRewardedLoaded()) adverts_.RequestRewarded();
}

void ShopScreen::ShowFollowState(bool followed) {
  parts_.follow->Object().SetActive(!followed);
  if (parts_.followOffer) parts_.followOffer->SetActive(!followed);
  if (parts_.followed) parts_.followed->SetActive(followed);
}

}  // namespace Kora
