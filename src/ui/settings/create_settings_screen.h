#pragma once
#include "platform/device/url_opener.h"
#include "runtime/tween/tween_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/menu_kit/menu_look.h"
#include "ui/screens/screen_site.h"
#include "ui/settings/settings_screen.h"

namespace Kora {

// "ui/settings.json" in the assets folder; its setting "privacyPolicyURL" is the page's address.
MenuLook LoadSettingsLook();

// The settings as an object "SettingsScreen" under `canvasObject`, filling it; the screen manager
// lists it (id "settings").
SettingsScreen& CreateSettingsScreen(Runtime::SceneObject& canvasObject, Runtime::TweenManager& tweens,
                                     AudioManager& audio, Platform::UrlOpener& urls,
                                     Chess::Game::BoardSettingsPort& board, const MenuLook& look = LoadSettingsLook());

// The settings as the table of screens builds them, with their look from `look`.
Screen& BuildSettingsScreen(ScreenSite& site, const std::filesystem::path& look);

}  // namespace Kora
