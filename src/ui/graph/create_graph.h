#pragma once
#include "runtime/canvas/rect_transform.h"
#include "ui/graph/graph_controller.h"
#include "ui/graph/graph_look.h"

namespace Kora {

// The score graph as an object "Graph" filling `graphPanel` (the game screen's graph panel) but for
// the look's insets. It follows the game given to Follow once the controller exists.
GraphController& CreateGraphController(Runtime::Ui::RectTransform& graphPanel, const Chess::Game::ScoreHistory* scores,
                                       const GraphLook& look = LoadGraphLook());

}  // namespace Kora
