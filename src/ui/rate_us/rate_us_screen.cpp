/*
 * Adds a second animation on top of the transition that Screen runs: each showing shrinks the
 * inner panel and tweens it up again. Both buttons end in close(), so the manager's history
 * decides what comes back.
 */
#include "ui/rate_us/rate_us_screen.h"

#include "platform/core/log.h"

namespace Kora {

RateUsScreen::RateUsScreen(Runtime::TweenManager& tweens, ScreenManager& screens, Platform::UrlOpener& urls,
                           Platform::PreferenceStore& preferences, Parts parts, std::string storePageURL)
    : Screen(tweens),
      ContentPanel(parts.ContentPanel),
      storePageURL(std::move(storePageURL)),
      screens_(screens),
      urls_(urls),
      preferences_(preferences) {
  screenId = "rate_us";
  // The buttons are children of the screen and go with it.
  parts.rate->onClick.Add([this] { RateUs(); });
  parts.later->onClick.Add([this] { close(); });
}

void RateUsScreen::OnShowing() {
  Screen::OnShowing();
  // With the defaults the panel reaches full size 0.3 + 0.25 = 0.55 seconds after this.
  ContentPanel->SetLocalScale(popUpStartScale);
  showPopUp(popUpDelay);
}

void RateUsScreen::OnDestroy() {
  // The base stops only the tweens on the screen's own rectangle and group, so the panel's is
  // stopped here.
  Tweens().Kill(ContentPanel);
  Screen::OnDestroy();
}

void RateUsScreen::showPopUp(float delay) {
  Tweens().ScaleTo(*ContentPanel, 1.0f, popUpTime).SetEase(popUpEase).SetDelay(delay);
}

void RateUsScreen::RateUs() {
  Platform::Log("Opening Google Play Page...");
  if (!urls_.Open(storePageURL)) Platform::Log("RateUs: the store page \"" + storePageURL + "\" did not open");
  preferences_.SetInt("Rated", 1);
  close();
}

void RateUsScreen::close() { screens_.Back(); }

}  // namespace Kora
