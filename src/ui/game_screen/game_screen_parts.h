#pragma once
#include <string>
#include <vector>

#include "runtime/canvas/button.h"
#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/image.h"
#include "runtime/canvas/rect_transform.h"
#include "runtime/canvas/text.h"
#include "runtime/scene_object.h"
#include "ui/game_screen/move_list_view.h"
#include "ui/game_screen/tries_sheet.h"

namespace Kora {

// A named in-game panel: its rectangle, which slides, and its group, which fades and takes input.
struct PopUpInfo {
  std::string name;
  Runtime::Ui::RectTransform* rect = nullptr;
  Runtime::Ui::CanvasGroup* group = nullptr;
};

// A button of a panel and the game operation it is bound to.
struct BoundButton {
  std::string action;
  Runtime::Ui::Button* button = nullptr;
};

// The objects of the game screen that its operations change, as the builder made them.
struct GameScreenParts {
  std::vector<Runtime::SceneObject*> bookMarkTicks;
  Runtime::Ui::Text* whatToMoveText = nullptr;
  Runtime::Ui::Text* mateText = nullptr;
  Runtime::Ui::Text* provenanceText = nullptr;
  // The hint wallet's pill, which a free game (whose hints are free) does not show.
  Runtime::SceneObject* hintCounter = nullptr;
  Runtime::Ui::Text* hintCounterText = nullptr;
  Runtime::Ui::Text* MateMovesMade = nullptr;
  Runtime::Ui::Text* challengeMovesMade = nullptr;
  std::vector<PopUpInfo> pops;
  PopUpInfo promotionPopUp;
  // Scales when the choice opens and closes.
  Runtime::Ui::RectTransform* promotionCard = nullptr;
  Runtime::SceneObject* P_Container = nullptr;
  std::vector<Runtime::Ui::Button*> promotionButtons;
  Runtime::Ui::RectTransform* StarsPanel = nullptr;
  Runtime::Ui::CanvasGroup* starsGroup = nullptr;
  Runtime::SceneObject* starsContainer = nullptr;
  Runtime::Ui::RectTransform* moveToText = nullptr;
  Runtime::Ui::CanvasGroup* moveToGroup = nullptr;
  Runtime::Ui::RectTransform* messagePanel = nullptr;
  Runtime::Ui::CanvasGroup* messageGroup = nullptr;
  Runtime::Ui::Text* messageText = nullptr;
  // A second line under a win's message: the puzzle's motif tags.
  Runtime::Ui::Text* messageDetail = nullptr;
  Runtime::Ui::Image* messageBorder = nullptr;
  Runtime::Ui::RectTransform* graphPanel = nullptr;
  Runtime::Ui::CanvasGroup* graphGroup = nullptr;
  MoveListParts moveList;
  std::vector<BoundButton> buttons;
  TriesSheetParts tries;
};

}  // namespace Kora
