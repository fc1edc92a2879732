#pragma once
#include <string>

#include "runtime/canvas/button.h"
#include "runtime/canvas/image.h"
#include "runtime/canvas/rect_transform.h"
#include "runtime/canvas/text.h"
#include "runtime/scene_object.h"
#include "ui/menu_kit/menu_look.h"
#include "ui/widgets/ui_nodes.h"

// The building blocks the menu screens are made of, in the look of MenuLook.
namespace Kora::Menu {

using Widgets::Fill;
using Widgets::Filling;
using Widgets::Node;
using Widgets::Picture;

// A single-line label showing `text`.
Runtime::Ui::Text& Label(Runtime::SceneObject& object, std::string text, float size, bool bold,
                         Chess::Game::Colour colour, Runtime::Alignment alignment = Runtime::Alignment::Centre);

// A full-canvas screen object under the canvas, on the background colour. The background is a hit
// target, so nothing behind a shown menu (the board) takes the pointer.
Runtime::SceneObject& ScreenObject(Runtime::SceneObject& canvasObject, std::string name, const MenuLook& look);

// A strip across its parent, `margin` in from either side, its top `top` below the parent's top: it
// keeps to the parent's width whatever that becomes.
Runtime::SceneObject& Across(Runtime::SceneObject& parent, std::string name, float margin, float top, float height);

// The screen's title, centred on the top row of the safe rectangle, clear of its corner buttons.
Runtime::Ui::Text& TitleRow(Runtime::SceneObject& screen, std::string text, const MenuLook& look);

// The safe rectangle's middle, as wide as the content of a phone (the look's widest content and its
// margins): the column a menu screen's cards and buttons stand in, on a tablet or lying too.
Runtime::SceneObject& Body(Runtime::SceneObject& screen, const MenuLook& look);

// A card of the surface colour across its parent between the margins, its top `top` below the
// parent's top.
Runtime::SceneObject& Card(Runtime::SceneObject& parent, std::string name, const MenuLook& look, float top, float height);

struct WideButtonStyle {
  std::string icon;
  // Filled with the accent colour: the screen's main way on.
  bool primary = false;
  // A chevron on the right: the button opens a screen of its own.
  bool chevron = false;
  // The label centred across the whole button (dialogs), instead of after the icon.
  bool centred = false;
};

// A rounded button across its parent (between the margins) whose top lies `top` below the
// parent's top, icon and label on the left.
Runtime::Ui::Button& WideButton(Runtime::SceneObject& parent, std::string name, const MenuLook& look, std::string label,
                                float top, const WideButtonStyle& style);

// A round icon button of the round-button size on the surface colour.
Runtime::Ui::Button& RoundButton(Runtime::SceneObject& parent, std::string name, const MenuLook& look,
                                 const std::string& icon, Runtime::Vec2 anchor, Runtime::Vec2 position);

}  // namespace Kora::Menu
