#pragma once
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "runtime/canvas/rect_transform.h"
#include "runtime/component.h"
#include "runtime/scene_object.h"
#include "view/colour.h"

namespace Kora {

// A label of a chart's axis: where along the axis (canvas units from the container's lower-left
// corner) and what it reads.
struct AxisLabel {
  float at = 0.0f;
  std::string text;
};

// Draws a line chart into `graphContainer`: a dot per value, and a connection from each dot to the
// next; the score chart puts each score above its dot, a chart with axes labels its axes instead.
// Every drawing starts from an empty container.
class GraphManager : public Runtime::Component {
 public:
  ~GraphManager() override;

  // The first created.
  static GraphManager* Instance;

  // The drawing area; its lower-left corner is the origin of the positions.
  Runtime::Ui::RectTransform* graphContainer = nullptr;
  // Template of a score label: a Text on a RectTransform.
  const Runtime::SceneObject* ScoreTxt = nullptr;
  // Empty: the dot is a plain disc.
  std::string circleSprite;
  float dotSize = 25.0f;
  float lineWidth = 4.0f;
  Chess::Game::Colour greaterScoreColor;
  Chess::Game::Colour lowerScoreColor;
  Chess::Game::Colour dotConnectorColor;
  // The axes of showChart, and its labels' size and colour.
  Chess::Game::Colour axisColor;
  float axisWidth = 2.0f;
  float axisLabelSize = 16.0f;
  Chess::Game::Colour axisLabelColor;
  // Raised by no drawing; kept for listeners that want to know of a chart being shown.
  Platform::Event<> OnShowing;

  void Awake() override;

  // `list` holds the values shifted so the smallest is 1; the labels read value + subtractedValue.
  void showGraph(const std::vector<int>& list, float yMax, float xStep, int subtractedValue);
  // The points (canvas units from the container's lower-left corner) joined in order, each dot coloured
  // by whether it rose or fell from the one before; the y axis along the left edge with its labels to
  // its left, the x axis along the bottom with its labels under it. Dots of `dotSize`.
  void showChart(const std::vector<Runtime::Vec2>& points, const std::vector<AxisLabel>& yLabels,
                 const std::vector<AxisLabel>& xLabels);
  Runtime::SceneObject& CreateDot(Runtime::Vec2 position);
  void createText(const std::string& text, Runtime::Vec2 position);
  Chess::Game::Colour colorDot(Runtime::SceneObject& dot, int index, const std::vector<int>& list) const;
  void CreateDotConnection(Runtime::Vec2 positionA, Runtime::Vec2 positionB);
  void clearContainer();
};

}  // namespace Kora
