#pragma once
#include "platform/adverts/adverts.h"
#include "platform/storage/preference_store.h"
#include "runtime/tween/tween_manager.h"
#include "ui/menu_kit/menu_look.h"
#include "ui/screens/screen_site.h"
#include "ui/shop/shop_screen.h"

namespace Kora {

// "ui/shop.json" in the assets folder.
MenuLook LoadShopLook();

// The shop as an object "ShopScreen" under `canvasObject` (the object of the UI canvas), filling it.
// The screen manager lists it; it is the currency manager's follow view, and its Counter() one of the
// manager's counters; give it the manager with Follow once that exists.
ShopScreen& CreateShopScreen(Runtime::SceneObject& canvasObject, Runtime::TweenManager& tweens,
                             Platform::Adverts& adverts, const Platform::PreferenceStore& preferences,
                             const MenuLook& look = LoadShopLook());

// The shop as the table of screens builds it, with its look from `look`; its counter is one of the
// hint counters.
Screen& BuildShopScreen(ScreenSite& site, const std::filesystem::path& look);

}  // namespace Kora
