#pragma once
#include <filesystem>

#include "board_view/board_theme.h"
#include "platform/device/clipboard.h"
#include "runtime/tween/tween_manager.h"
#include "ui/editor/editor_screen.h"
#include "ui/menu_kit/menu_look.h"
#include "ui/screens/screen_site.h"

namespace Kora {

// The position editor as an object "EditorScreen" under `canvasObject`, filling it, in `look`
// (the menu theme with "ui/editor.json" over it): the board as large as the shape allows, the
// palette, the switches and the buttons under it standing, beside it lying, the status last.
EditorScreen& CreateEditorScreen(Runtime::SceneObject& canvasObject, Runtime::TweenManager& tweens,
                                 Platform::Clipboard& clipboard, const Chess::Game::PieceTheme& pieces,
                                 const MenuLook& look);

// The editor as the table of screens builds it; it follows the game's solver.
Screen& BuildEditorScreen(ScreenSite& site, const std::filesystem::path& look);

}  // namespace Kora
