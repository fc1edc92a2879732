#pragma once
#include <string>

#include "platform/device/url_opener.h"
#include "platform/storage/preference_store.h"
#include "runtime/canvas/button.h"
#include "ui/screens/screen_manager.h"

namespace Kora {

// The rating request ("rate_us"): a dialog that grows in when shown; rating opens the store page and
// remembers "Rated" = 1 in the preferences for good, so the game stops asking. Either way out goes
// back to the screen the request came over.
class RateUsScreen final : public Screen {
 public:
  struct Parts {
    Runtime::Ui::RectTransform* ContentPanel = nullptr;
    Runtime::Ui::Button* rate = nullptr;
    Runtime::Ui::Button* later = nullptr;
  };

  RateUsScreen(Runtime::TweenManager& tweens, ScreenManager& screens, Platform::UrlOpener& urls,
               Platform::PreferenceStore& preferences, Parts parts, std::string storePageURL);

  Runtime::Ui::RectTransform* const ContentPanel;
  const std::string storePageURL;
  Runtime::Ease popUpEase = Runtime::Ease::OutBack;
  float popUpTime = 0.25f;
  // How long the shrunk dialog waits before it grows.
  float popUpDelay = 0.3f;
  float popUpStartScale = 0.15f;

  void OnShowing() override;
  void OnDestroy() override;

  // Grows the dialog to full size after `delay` seconds.
  void showPopUp(float delay = 0.0f);
  void RateUs();
  void close();

 private:
  ScreenManager& screens_;
  Platform::UrlOpener& urls_;
  Platform::PreferenceStore& preferences_;
};

}  // namespace Kora
