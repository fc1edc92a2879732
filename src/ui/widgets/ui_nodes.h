#pragma once
#include <string>

#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/image.h"
#include "runtime/canvas/rect_transform.h"
#include "runtime/canvas/text.h"
#include "runtime/scene_object.h"
#include "view/colour.h"

// Small builders for the objects screens are made of, so a screen's layout code reads as its layout.
namespace Kora::Widgets {

// A fixed-size rectangle whose `pivot` sits `position` from the point `anchor` of its parent.
Runtime::SceneObject& Node(Runtime::SceneObject& parent, std::string name, Runtime::Vec2 anchor, Runtime::Vec2 pivot,
                           Runtime::Vec2 position, Runtime::Vec2 size);
// Anchored and pivoted at the same point of parent and self.
Runtime::SceneObject& Node(Runtime::SceneObject& parent, std::string name, Runtime::Vec2 anchor,
                           Runtime::Vec2 position, Runtime::Vec2 size);
// Fills the parent but for `inset` on every side.
Runtime::SceneObject& Filling(Runtime::SceneObject& parent, std::string name, float inset = 0.0f);

// A plain rounded fill; a hit target only when asked, so decoration never shadows a control.
Runtime::Ui::Image& Fill(Runtime::SceneObject& object, Chess::Game::Colour colour, float radius, bool hitTarget = false);
// An image of the assets folder, tinted.
Runtime::Ui::Image& Picture(Runtime::SceneObject& object, const std::string& sprite, Chess::Game::Colour tint);
// A single-line label unless `wrap` is set on it afterwards.
Runtime::Ui::Text& Label(Runtime::SceneObject& object, float size, bool bold, Chess::Game::Colour colour,
                         Runtime::Alignment alignment);
Runtime::Ui::CanvasGroup& Group(Runtime::SceneObject& object, float opacity);

}  // namespace Kora::Widgets
