/*
 * Builds the rounded counter from menu widgets and binds a CurrencyCounterText to its label, so
 * later amounts change the text without the tree being searched or rebuilt.
 */
#include "ui/shop/hint_pill.h"

#include "ui/menu_kit/menu_widgets.h"

namespace Kora {

std::unique_ptr<CurrencyCounterText> CreateHintPill(Runtime::SceneObject& parent, const MenuLook& look,
                                                    Runtime::Vec2 anchor, Runtime::Vec2 position) {
  const MenuLook::Layout& l = look.layout;
  Runtime::SceneObject& pill = Menu::Node(parent, "HintCounter", anchor, position, {l.pillWidth, l.pillHeight});
  // Half the height as the radius rounds both ends into semicircles.
  Menu::Fill(pill, look.colours.surface, l.pillHeight * 0.5f);
  Menu::Picture(Menu::Node(pill, "Icon", {0.0f, 0.5f}, {14.0f, 0.0f}, {24.0f, 24.0f}), "icons/hint.svg", look.colours.star);
  Runtime::SceneObject& count = Menu::Node(pill, "Count", {1.0f, 0.5f}, {-16.0f, 0.0f}, {40.0f, l.pillHeight});
  // The counter keeps a reference to this label, so it may not be written to once the pill is
  // destroyed.
  return std::make_unique<CurrencyCounterText>(
      Menu::Label(count, "0", look.type.body, true, look.colours.text, Runtime::Alignment::Right));
}

}  // namespace Kora
