/*
 * Draws charts as scene objects, a dot per value and a rotated bar between neighbours, all
 * children of graphContainer. showGraph scales shifted scores to the container's height and labels
 * each dot, while showChart takes points already in canvas units and adds axes. Both clear the
 * container first and build from its size at that moment, so a later resize needs a new drawing.
 * graphContainer must be set before either is called, and ScoreTxt before showGraph draws a value.
 */
#include "ui/graph/graph_manager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/canvas/image.h"
#include "runtime/canvas/text.h"
#include "runtime/canvas/ui_object.h"
#include "runtime/scene.h"

namespace Kora {
namespace {

// Lower-left anchors, so positions are measured from the container's lower-left corner; the
// rectangle's centre sits on the position.
void PlaceAt(Runtime::Ui::RectTransform& rect, Runtime::Vec2 position, Runtime::Vec2 size) {
  // With both anchors on one point the size delta is the whole size. The pivot is left alone, and
  // that is what lifts a score label above its dot.
  rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
}

}  // namespace

GraphManager* GraphManager::Instance = nullptr;

// Only the registered instance clears the pointer, so destroying a second graph leaves the first
// one in place.
GraphManager::~GraphManager() {
  if (Instance == this) Instance = nullptr;
}

void GraphManager::Awake() {
  if (!Instance) Instance = this;
}

void GraphManager::showGraph(const std::vector<int>& list, float yMax, float xStep, int subtractedValue) {
  clearContainer();
  const float height = graphContainer->Size().y;
  Runtime::Vec2 previous;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    // The smallest value, 1, still stands a little above the bottom: in a container 320 high, {1,
    // 16, 4} with yMax 16 gives heights of 20, 320 and 80. The first dot is one xStep in from the
    // left.
    const Runtime::Vec2 position{static_cast<float>(i) * xStep + xStep, height * static_cast<float>(list[i]) / yMax};
    Runtime::SceneObject& dot = CreateDot(position);
    // Adding back what was taken off restores the true score: 16 + 39 reads 55.
    createText(std::to_string(list[i] + subtractedValue), position);
    colorDot(dot, i, list);
    if (i > 0) CreateDotConnection(previous, position);
    previous = position;
  }
}

void GraphManager::showChart(const std::vector<Runtime::Vec2>& points, const std::vector<AxisLabel>& yLabels,
                             const std::vector<AxisLabel>& xLabels) {
  clearContainer();
  const Runtime::Vec2 size = graphContainer->Size();
  const auto line = [&](const char* name, Runtime::Vec2 centre, Runtime::Vec2 extent) {
    Runtime::Ui::RectTransform& rect = Runtime::Ui::CreateUiObject(GetScene(), name, graphContainer->Object());
    PlaceAt(rect, centre, extent);
    auto& image = rect.Object().AddComponent<Runtime::Ui::Image>();
    image.colour = axisColor;
    image.hitTarget = false;
  };
  // Each axis is centred on the container's edge, so half its width lies outside.
  line("yAxis", {0.0f, size.y / 2.0f}, {axisWidth, size.y});
  line("xAxis", {size.x / 2.0f, 0.0f}, {size.x, axisWidth});
  // Labels stand clear of the axes by a gap of half their height, as wide as a date or a rating.
  const float height = axisLabelSize + 6.0f;
  // At a label size of 16 a label is 64 by 22. A y label's centre is at -32 - 8 = -40 and an x
  // label's at -11 - 8 = -19, so both end 8 short of the axis. They lie outside the container,
  // which needs that much room around it.
  const float width = 4.0f * axisLabelSize;
  const auto label = [&](const AxisLabel& text, Runtime::Vec2 centre, Runtime::Alignment alignment) {
    Runtime::Ui::RectTransform& rect = Runtime::Ui::CreateUiObject(GetScene(), "axisLabel", graphContainer->Object());
    PlaceAt(rect, centre, {width, height});
    auto& made = rect.Object().AddComponent<Runtime::Ui::Text>();
    made.text = text.text;
    made.size = axisLabelSize;
    made.colour = axisLabelColor;
    made.wrap = false;
    made.alignment = alignment;
  };
  for (const AxisLabel& y : yLabels) label(y, {-width / 2.0f - axisLabelSize / 2.0f, y.at}, Runtime::Alignment::Right);
  for (const AxisLabel& x : xLabels) label(x, {x.at, -height / 2.0f - axisLabelSize / 2.0f}, Runtime::Alignment::Centre);
  for (std::size_t i = 0; i < points.size(); ++i) {
    Runtime::SceneObject& dot = CreateDot(points[i]);
    // The first point has none before it, so it takes the colour of the step to the second; a lone
    // point, or one level with the last, counts as not fallen.
    const bool fell = i > 0 ? points[i].y < points[i - 1].y : points.size() > 1 && points[1].y < points[0].y;
    dot.GetComponent<Runtime::Ui::Image>()->colour = fell ? lowerScoreColor : greaterScoreColor;
    if (i > 0) CreateDotConnection(points[i - 1], points[i]);
  }
}

Runtime::SceneObject& GraphManager::CreateDot(Runtime::Vec2 position) {
  Runtime::Ui::RectTransform& rect = Runtime::Ui::CreateUiObject(GetScene(), "dot", graphContainer->Object());
  PlaceAt(rect, position, {dotSize, dotSize});
  auto& image = rect.Object().AddComponent<Runtime::Ui::Image>();
  image.sprite = circleSprite;
  // Rounding the corners by half the side turns the square into a disc; a sprite brings its own
  // shape.
  if (circleSprite.empty()) image.cornerRadius = dotSize / 2.0f;
  image.hitTarget = false;
  return rect.Object();
}

void GraphManager::createText(const std::string& text, Runtime::Vec2 position) {
  // The copy is made under the container, so the next clearContainer removes it along with the
  // dots.
  Runtime::SceneObject& label = GetScene().Instantiate(*ScoreTxt, &graphContainer->Object());
  label.SetLocalScale(1.0f);
  label.GetComponent<Runtime::Ui::Text>()->text = text;
  auto* rect = label.GetComponent<Runtime::Ui::RectTransform>();
  // The template's own size is passed back in, so only the anchors and the position change.
  PlaceAt(*rect, position, rect->SizeDelta());
  label.SetActive(true);
}

Chess::Game::Colour GraphManager::colorDot(Runtime::SceneObject& dot, int index, const std::vector<int>& list) const {
  bool lower = false;
  if (index > 0) lower = list[index] < list[index - 1];
  else if (list.size() >= 2) lower = list[0] < list[1];
  const Chess::Game::Colour colour = lower ? lowerScoreColor : greaterScoreColor;
  dot.GetComponent<Runtime::Ui::Image>()->colour = colour;
  return colour;
}

// The bar is made level, centred halfway between the dots, then turned about its centre. For
// centres 60 across and 80 up the distance is 100, so with dots of 25 the bar is 75 long, turned
// by about 53 degrees. Dots that touch or overlap get a length of zero.
void GraphManager::CreateDotConnection(Runtime::Vec2 positionA, Runtime::Vec2 positionB) {
  Runtime::Ui::RectTransform& rect = Runtime::Ui::CreateUiObject(GetScene(), "dotConnection", graphContainer->Object());
  const Runtime::Vec2 along{positionB.x - positionA.x, positionB.y - positionA.y};
  // From edge to edge of the two dots, so no line crosses a dot.
  const float length = std::max(std::hypot(along.x, along.y) - dotSize, 0.0f);
  PlaceAt(rect, {(positionA.x + positionB.x) / 2.0f, (positionA.y + positionB.y) / 2.0f}, {length, lineWidth});
  rect.SetRotation(std::atan2(along.y, along.x) * 180.0f / std::numbers::pi_v<float>);
  auto& image = rect.Object().AddComponent<Runtime::Ui::Image>();
  image.colour = dotConnectorColor;
  image.hitTarget = false;
}

void GraphManager::clearContainer() {
  Runtime::SceneObject& container = graphContainer->Object();
  // Backwards, because detaching a child takes it out of the list and would shift the ones after
  // it.
  for (int i = container.ChildCount() - 1; i >= 0; --i) {
    Runtime::SceneObject& child = container.Child(i);
    // Destroyed at the frame's end when drawn from inside one: take it out of the drawing now.
    child.SetActive(false);
    // Detached at once, so a drawing begun in the same frame finds the container empty though the
    // old objects may still exist.
    child.SetParent(nullptr);
    GetScene().Destroy(child);
  }
}

}  // namespace Kora
