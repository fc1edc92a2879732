#pragma once
#include "runtime/canvas/ui_geometry.h"
#include "runtime/component.h"
#include "view/colour.h"

namespace Runtime::Ui {

class RectTransform;
class UiPainter;

// A component that draws inside its object's RectTransform. The canvas draws its graphics in tree
// order (parents before children, siblings in order, so later ones are on top) and gives the pointer
// to the topmost graphic that is a hit target.
class Graphic : public Component {
 public:
  Chess::Game::Colour colour = Chess::Game::Colour::White();
  bool hitTarget = true;

  RectTransform& Rect() const;
  // `opacity`: the product of the canvas groups above.
  virtual void Draw(UiPainter& painter, float opacity) const = 0;
  virtual bool IsHitAt(Vec2 screen) const;

  // Darkens (shade < 1) and fades the colour, for controls showing pressed or disabled states.
  void SetStateTint(float shade, float alpha) {
    shade_ = shade;
    alpha_ = alpha;
  }

 protected:
  // The colour with the state tint and the opacity applied.
  Chess::Game::Colour DrawnColour(float opacity) const {
    return {colour.r * shade_, colour.g * shade_, colour.b * shade_, colour.a * alpha_ * opacity};
  }

 private:
  float shade_ = 1.0f;
  float alpha_ = 1.0f;
};

}  // namespace Runtime::Ui
