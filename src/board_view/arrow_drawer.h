#pragma once
#include <vector>

#include "chess/coord.h"
#include "runtime/scene_object.h"
#include "runtime/input.h"
#include "view/colour.h"

namespace Chess::Game {

class BoardUI;

// Annotation arrows drawn with the mouse: the secondary button pressed on one square and released
// on another draws an arrow between their centres (the second colour while left Shift is held);
// a primary press clears them all. Each new arrow lies 0.1 nearer the camera than the one before.
class ArrowDrawer final : public Runtime::Component {
 public:
  ArrowDrawer(BoardUI& boardUI, const Runtime::Input& input);

  void Update() override;
  void CreateArrow(Runtime::Vec2 startPos, Runtime::Vec2 endPos, Colour col);
  void ClearArrows();

  const std::vector<Runtime::SceneObject*>& Arrows() const { return activeArrows; }

  Colour arrowColA;
  Colour arrowColB;
  float lineWidth;
  float headSize;

 private:
  BoardUI& boardUI;
  const Runtime::Input& input;
  std::vector<Runtime::SceneObject*> activeArrows;
  bool isDrawing = false;
  Coord startCoord;
};

}  // namespace Chess::Game
