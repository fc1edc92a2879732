#include "ui/menu_kit/menu_widgets.h"


namespace Kora::Menu {

using Chess::Game::Colour;
using Runtime::SceneObject;
using Runtime::Vec2;
using namespace Runtime::Ui;

Text& Label(SceneObject& object, std::string text, float size, bool bold, Colour colour, Runtime::Alignment alignment) {
  Text& label = Widgets::Label(object, size, bold, colour, alignment);
  label.text = std::move(text);
  return label;
}

SceneObject& ScreenObject(SceneObject& canvasObject, std::string name, const MenuLook& look) {
  SceneObject& screen = Filling(canvasObject, std::move(name));
  Fill(screen, look.colours.background, 0.0f, true);
  return screen;
}

Text& TitleRow(SceneObject& screen, std::string text, const MenuLook& look) {
  const float side = look.layout.margin + look.layout.roundButtonSize + look.layout.spacing;
  const float width = screen.GetComponent<RectTransform>()->Size().x - 2.0f * side;
  SceneObject& title = Node(screen, "Title", {0.5f, 1.0f}, {0.0f, -look.layout.topRowCentre + 28.0f}, {width, 56.0f});
  return Label(title, std::move(text), look.type.heading, true, look.colours.text);
}

SceneObject& Card(SceneObject& parent, std::string name, const MenuLook& look, float top, float height) {
  const float width = parent.GetComponent<RectTransform>()->Size().x - 2.0f * look.layout.margin;
  SceneObject& card = Node(parent, std::move(name), {0.5f, 1.0f}, {0.0f, -top}, {width, height});
  Fill(card, look.colours.surface, look.layout.cardRadius);
  return card;
}

Button& WideButton(SceneObject& parent, std::string name, const MenuLook& look, std::string label, float top,
                   const WideButtonStyle& style) {
  const MenuLook::Layout& l = look.layout;
  const float width = parent.GetComponent<RectTransform>()->Size().x - 2.0f * l.margin;
  SceneObject& object = Node(parent, std::move(name), {0.5f, 1.0f}, {0.0f, -top}, {width, l.buttonHeight});
  const Colour ink = style.primary ? look.colours.onAccent : look.colours.text;
  Fill(object, style.primary ? look.colours.accent : look.colours.surface, l.buttonRadius, true);
  float textLeft = l.margin;
  if (!style.icon.empty()) {
    Picture(Node(object, "Icon", {0.0f, 0.5f}, {l.margin, 0.0f}, {l.iconSize, l.iconSize}), style.icon, ink);
    textLeft += l.iconSize + l.spacing;
  }
  if (style.centred)
    Label(Filling(object, "Label"), std::move(label), look.type.body, style.primary, ink);
  else
    Label(Node(object, "Label", {0.0f, 0.5f}, {textLeft, 0.0f},
               {width - textLeft - l.margin - (style.chevron ? l.iconSize : 0.0f), l.buttonHeight}),
          std::move(label), look.type.body, style.primary, ink, Runtime::Alignment::Left);
  if (style.chevron)
    Picture(Node(object, "Chevron", {1.0f, 0.5f}, {-l.margin + 4.0f, 0.0f}, {l.iconSize - 4.0f, l.iconSize - 4.0f}),
            "icons/chevron.svg", style.primary ? ink : look.colours.secondaryText);
  return object.AddComponent<Button>();
}

Button& RoundButton(SceneObject& parent, std::string name, const MenuLook& look, const std::string& icon, Vec2 anchor,
                    Vec2 position) {
  const float size = look.layout.roundButtonSize;
  SceneObject& object = Node(parent, std::move(name), anchor, position, {size, size});
  Fill(object, look.colours.surface, size * 0.5f, true);
  const float iconSize = look.layout.iconSize;
  Picture(Node(object, "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {iconSize, iconSize}), icon, look.colours.text);
  return object.AddComponent<Button>();
}

}  // namespace Kora::Menu
