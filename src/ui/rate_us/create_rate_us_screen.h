#pragma once
#include "platform/device/url_opener.h"
#include "platform/storage/preference_store.h"
#include "runtime/tween/tween_manager.h"
#include "ui/menu_kit/menu_look.h"
#include "ui/rate_us/rate_us_screen.h"
#include "ui/screens/screen_site.h"

namespace Kora {

// "ui/rate_us.json" in the assets folder; its setting "storePageURL" is the store page's address.
MenuLook LoadRateUsLook();

// The rating request as an object "RateUsScreen" under `canvasObject`, filling it; the screen
// manager lists it.
RateUsScreen& CreateRateUsScreen(Runtime::SceneObject& canvasObject, Runtime::TweenManager& tweens,
                                 ScreenManager& screens, Platform::UrlOpener& urls,
                                 Platform::PreferenceStore& preferences, const MenuLook& look = LoadRateUsLook());

// The rating request as the table of screens builds it, with its look from `look`.
Screen& BuildRateUsScreen(ScreenSite& site, const std::filesystem::path& look);

}  // namespace Kora
