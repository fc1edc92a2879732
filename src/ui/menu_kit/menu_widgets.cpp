/*
 * Builds the parts of the menu screens as scene objects under a given parent, styled from a
 * MenuLook. Across is the base for Card and WideButton: it ties a strip to its parent's width, and
 * the callers add fill, icon, label or button. TitleRow and Body instead place themselves from the
 * canvas's safe rectangle through FollowShape. The look's values are read while building, so
 * changing the look later does not restyle what exists.
 */
#include "ui/menu_kit/menu_widgets.h"

#include <algorithm>

#include "runtime/scene.h"
#include "ui/widgets/screen_layout.h"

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

SceneObject& Across(SceneObject& parent, std::string name, float margin, float top, float height) {
  SceneObject& object = parent.GetScene().CreateObject(std::move(name), &parent);
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  // The anchors span the parent's width, so the size delta is what is taken off it: margin 24 in a
  // parent 540 wide leaves 492. The height is absolute, as both anchors share the top edge.
  rect.SetSizeDelta({-2.0f * margin, height});
  // Canvas y grows upwards, so a distance below the top is negative.
  rect.SetAnchoredPosition({0.0f, -top});
  return object;
}

Text& TitleRow(SceneObject& screen, std::string text, const MenuLook& look) {
  // Room kept free on either side for a corner button: 24 + 56 + 16 = 96 with the default look,
  // which leaves 348 of a 540 wide safe rectangle.
  const float side = look.layout.margin + look.layout.roundButtonSize + look.layout.spacing;
  SceneObject& title = Node(screen, "Title", {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 56.0f});
  // 28 is half the title's height. With topRowCentre 56 the top edge lies 28 below the safe top
  // and the middle 56 below.
  const float top = -look.layout.topRowCentre + 28.0f;
  Widgets::FollowShape(title, [&title, side, top](const Widgets::CanvasShape& shape) {
    // On a rectangle narrower than both side areas the width stops at 0 instead of going negative.
    const float width = std::max(shape.safe.width - 2.0f * side, 0.0f);
    Widgets::PlaceRect(title, Widgets::At(shape.safe, {0.5f, 1.0f}, {0.0f, top}, {width, 56.0f}));
  });
  return Label(title, std::move(text), look.type.heading, true, look.colours.text);
}

SceneObject& Body(SceneObject& screen, const MenuLook& look) {
  SceneObject& body = Filling(screen, "Body");
  // The margins are added because Card and WideButton take them off again: 492 + 48 gives 540, and
  // a card inside is 492 wide.
  const float width = look.layout.maxContentWidth + 2.0f * look.layout.margin;
  Widgets::FollowShape(body, [&body, width](const Widgets::CanvasShape& shape) {
    Widgets::PlaceRect(body, Widgets::Middle(shape.safe, width));
  });
  return body;
}

SceneObject& Card(SceneObject& parent, std::string name, const MenuLook& look, float top, float height) {
  SceneObject& card = Across(parent, std::move(name), look.layout.margin, top, height);
  Fill(card, look.colours.surface, look.layout.cardRadius);
  return card;
}

Button& WideButton(SceneObject& parent, std::string name, const MenuLook& look, std::string label, float top,
                   const WideButtonStyle& style) {
  const MenuLook::Layout& l = look.layout;
  SceneObject& object = Across(parent, std::move(name), l.margin, top, l.buttonHeight);
  const Colour ink = style.primary ? look.colours.onAccent : look.colours.text;
  Fill(object, style.primary ? look.colours.accent : look.colours.surface, l.buttonRadius, true);
  // Without an icon the label starts at the margin, 24; with one it starts at 24 + 28 + 16 = 68.
  float textLeft = l.margin;
  if (!style.icon.empty()) {
    Picture(Node(object, "Icon", {0.0f, 0.5f}, {l.margin, 0.0f}, {l.iconSize, l.iconSize}), style.icon, ink);
    textLeft += l.iconSize + l.spacing;
  }
  // A centred label fills the whole button and leaves no room for the icon or chevron.
  if (style.centred) {
    Label(Filling(object, "Label"), std::move(label), look.type.body, style.primary, ink);
  } else {
    SceneObject& text = Filling(object, "Label");
    // With a chevron the label stops 24 + 28 = 52 from the right edge. The chevron takes up 20 to
    // 44 from that edge, so long text keeps clear of it.
    text.GetComponent<RectTransform>()->Stretch(textLeft, 0.0f, l.margin + (style.chevron ? l.iconSize : 0.0f), 0.0f);
    Label(text, std::move(label), look.type.body, style.primary, ink, Runtime::Alignment::Left);
  }
  if (style.chevron)
    Picture(Node(object, "Chevron", {1.0f, 0.5f}, {-l.margin + 4.0f, 0.0f}, {l.iconSize - 4.0f, l.iconSize - 4.0f}),
            "icons/chevron.svg", style.primary ? ink : look.colours.secondaryText);
  return object.AddComponent<Button>();
}

Button& RoundButton(SceneObject& parent, std::string name, const MenuLook& look, const std::string& icon, Vec2 anchor,
                    Vec2 position) {
  const float size = look.layout.roundButtonSize;
  SceneObject& object = Node(parent, std::move(name), anchor, position, {size, size});
  // A radius of half the side turns the square into a circle: 28 for a size of 56.
  Fill(object, look.colours.surface, size * 0.5f, true);
  const float iconSize = look.layout.iconSize;
  Picture(Node(object, "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {iconSize, iconSize}), icon, look.colours.text);
  return object.AddComponent<Button>();
}

}  // namespace Kora::Menu
