#pragma once
#include <vector>

#include "runtime/canvas/button.h"
#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/image.h"
#include "runtime/canvas/rect_transform.h"
#include "runtime/canvas/text.h"
#include "runtime/canvas/ui_geometry.h"
#include "runtime/scene_object.h"
#include "ui/game_screen/game_screen_look.h"

namespace Kora {

// The Tries panel's objects: a sheet over the rows under the board, with its title and close
// button, the key's line, a status line while the tries are proven (or when there are none), and a
// row for each try shown, two to a line.
struct TriesSheetParts {
  static constexpr int rowCount = 6;

  Runtime::Ui::RectTransform* sheet = nullptr;
  Runtime::Ui::CanvasGroup* group = nullptr;
  Runtime::Ui::Button* close = nullptr;
  Runtime::Ui::Text* key = nullptr;
  Runtime::Ui::Text* status = nullptr;
  std::vector<Runtime::Ui::Button*> rows;
  std::vector<Runtime::Ui::Image*> rowFills;
  std::vector<Runtime::Ui::Text*> rowTexts;
};

// Built under `parent` (the screen), hidden and taking no input.
TriesSheetParts BuildTriesSheet(Runtime::SceneObject& parent, const GameScreenLook& look);
// The sheet over `area` (in its parent's rectangle, from the bottom-left), its parts inside it.
void PlaceTriesSheet(const TriesSheetParts& parts, const GameScreenLook::Layout& layout, const Runtime::Ui::Rect& area);

}  // namespace Kora
