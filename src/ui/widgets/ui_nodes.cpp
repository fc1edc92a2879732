/*
 * Creates scene objects under a parent and attaches the component that places or draws them. Node
 * and Filling make the object with its rectangle; Fill, Picture, Label and Group add to an object
 * that already exists and return the new component, so the caller can adjust it further.
 */
#include "ui/widgets/ui_nodes.h"

#include "runtime/scene.h"

namespace Kora::Widgets {

using Runtime::SceneObject;
using Runtime::Vec2;
using namespace Runtime::Ui;

// With anchor {0.5, 1} and pivot {0, 1}, the node's top left corner is placed relative to the
// middle of the parent's top edge.
SceneObject& Node(SceneObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
  SceneObject& object = parent.GetScene().CreateObject(std::move(name), &parent);
  auto& rect = object.AddComponent<RectTransform>();
  rect.Place(anchor, position, size);
  rect.SetPivot(pivot);
  return object;
}

SceneObject& Node(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
  // The anchor doubles as the pivot: {1, 1} with position {-12, -12} puts the top right corner 12
  // units inside the parent's.
  return Node(parent, std::move(name), anchor, anchor, position, size);
}

SceneObject& Filling(SceneObject& parent, std::string name, float inset) {
  SceneObject& object = parent.GetScene().CreateObject(std::move(name), &parent);
  object.AddComponent<RectTransform>().Stretch(inset, inset, inset, inset);
  return object;
}

Image& Fill(SceneObject& object, Chess::Game::Colour colour, float radius, bool hitTarget) {
  auto& image = object.AddComponent<Image>();
  image.colour = colour;
  image.cornerRadius = radius;
  image.hitTarget = hitTarget;
  return image;
}

Image& Picture(SceneObject& object, const std::string& sprite, Chess::Game::Colour tint) {
  // Goes through Fill for the tint, with square corners and no hit target.
  Image& image = Fill(object, tint, 0.0f);
  image.sprite = sprite;
  return image;
}

Text& Label(SceneObject& object, float size, bool bold, Chess::Game::Colour colour, Runtime::Alignment alignment) {
  auto& text = object.AddComponent<Text>();
  text.size = size;
  text.bold = bold;
  text.colour = colour;
  text.alignment = alignment;
  text.wrap = false;
  return text;
}

CanvasGroup& Group(SceneObject& object, float opacity) {
  auto& group = object.AddComponent<CanvasGroup>();
  group.SetOpacity(opacity);
  return group;
}

}  // namespace Kora::Widgets
