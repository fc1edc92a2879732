/*
 * Assembles the score graph under the game screen's panel: a drawing area with its controller, a
 * label template, and a notice for an empty chart. The look's values are copied into the
 * controller's fields, so a later change to the look doesn't reach it.
 */
#include "ui/graph/create_graph.h"

#include "runtime/canvas/composite.h"
#include "runtime/canvas/text.h"
#include "runtime/canvas/ui_object.h"
#include "runtime/scene.h"

namespace Kora {
namespace {

const Runtime::SceneObject& ScoreLabelTemplate(Runtime::Scene& scene, const GraphLook& look) {
  Runtime::SceneObject& label = scene.CreateTemplate("ScoreTxt");
  auto& rect = label.AddComponent<Runtime::Ui::RectTransform>();
  // With the default look the label is 16 + 6 = 22 high and rises 22, so the pivot's y is 0.5 - 22
  // / 22 = -0.5, one full height below the centre. The same height must be used in both lines.
  rect.SetSizeDelta({48.0f, look.labelSize + 6.0f});
  // The label's centre rises above the point it is placed at, the dot's centre.
  rect.SetPivot({0.5f, 0.5f - look.labelRise / (look.labelSize + 6.0f)});
  auto& text = label.AddComponent<Runtime::Ui::Text>();
  text.size = look.labelSize;
  text.bold = true;
  text.colour = look.labelColor;
  text.wrap = false;
  return label;
}

}  // namespace

GraphController& CreateGraphController(Runtime::Ui::RectTransform& graphPanel, const Chess::Game::ScoreHistory* scores,
                                       const GraphLook& look) {
  Runtime::Scene& scene = graphPanel.GetScene();
  Runtime::Ui::RectTransform& area = Runtime::Ui::CreateUiObject(scene, "Graph", graphPanel.Object());
  area.Stretch(look.insetLeft, look.insetBottom, look.insetRight, look.insetTop);
  // The dots lie on their lines, the scores over them: one picture.
  area.Object().AddComponent<Runtime::Ui::Composite>();
  // The fields are filled in after the component exists; its Update draws nothing before Follow
  // has given it a game.
  auto& graph = area.Object().AddComponent<GraphController>(scores);
  graph.graphContainer = &area;
  graph.ScoreTxt = &ScoreLabelTemplate(scene, look);
  graph.circleSprite = look.circleSprite;
  graph.dotSize = look.dotSize;
  graph.lineWidth = look.lineWidth;
  graph.greaterScoreColor = look.greaterScoreColor;
  graph.lowerScoreColor = look.lowerScoreColor;
  graph.dotConnectorColor = look.dotConnectorColor;
  // A sibling of the drawing area, not a child: clearContainer destroys all the area's children at
  // each drawing and would take the notice with them.
  Runtime::Ui::RectTransform& notice = Runtime::Ui::CreateUiObject(scene, "NoScores", graphPanel.Object());
  notice.Stretch(0.0f, 0.0f, 0.0f, 0.0f);
  auto& text = notice.Object().AddComponent<Runtime::Ui::Text>();
  text.text = look.emptyText;
  text.size = look.labelSize;
  text.colour = look.emptyColor;
  text.maxLines = 1;
  notice.Object().SetActive(false);
  graph.emptyNotice = &notice.Object();
  return graph;
}

}  // namespace Kora
