/*
 * Draws the chart as canvas objects under the container. showGraph empties the container, then
 * walks the values once from left to right: each gets a dot, a label and a colour, and from the
 * second on a line back to the dot before. The helpers share positions measured from the
 * container's lower-left corner. The container and the label template must be set before the first
 * drawing, as neither is checked.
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
  rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
}

}  // namespace

GraphManager* GraphManager::Instance = nullptr;

GraphManager::~GraphManager() {
  if (Instance == this) Instance = nullptr;
}

void GraphManager::Awake() {
  if (!Instance) Instance = this;
}

// A list 1, 3, 2 with yMax 3, xStep 60 and a container 300 high puts dots at (60, 100), (120, 300)
// and (180, 200). With subtractedValue 4 the labels read 5, 7, 6. yMax divides the heights, so it
// must not be zero.
void GraphManager::showGraph(const std::vector<int>& list, float yMax, float xStep, int subtractedValue) {
  clearContainer();
  const float height = graphContainer->Size().y;
  Runtime::Vec2 previous;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    const Runtime::Vec2 position{static_cast<float>(i) * xStep + xStep, height * static_cast<float>(list[i]) / yMax};
    Runtime::SceneObject& dot = CreateDot(position);
    createText(std::to_string(list[i] + subtractedValue), position);
    // Comes after CreateDot, which adds the Image that is coloured here.
    colorDot(dot, i, list);
    if (i > 0) CreateDotConnection(previous, position);
    previous = position;
  }
}

Runtime::SceneObject& GraphManager::CreateDot(Runtime::Vec2 position) {
  Runtime::Ui::RectTransform& rect = Runtime::Ui::CreateUiObject(GetScene(), "dot", graphContainer->Object());
  PlaceAt(rect, position, {dotSize, dotSize});
  auto& image = rect.Object().AddComponent<Runtime::Ui::Image>();
  image.sprite = circleSprite;
  if (circleSprite.empty()) image.cornerRadius = dotSize / 2.0f;
  image.hitTarget = false;
  return rect.Object();
}

void GraphManager::createText(const std::string& text, Runtime::Vec2 position) {
  Runtime::SceneObject& label = GetScene().Instantiate(*ScoreTxt, &graphContainer->Object());
  label.SetLocalScale(1.0f);
  label.GetComponent<Runtime::Ui::Text>()->text = text;
  auto* rect = label.GetComponent<Runtime::Ui::RectTransform>();
  PlaceAt(*rect, position, rect->SizeDelta());
  label.SetActive(true);
}

// Each dot is judged against the one before it; the first has none, so it is judged against the
// second. In 1, 3, 2 the first and last dots are lower and the middle one greater. Equal scores,
// and a single score, count as greater.
Chess::Game::Colour GraphManager::colorDot(Runtime::SceneObject& dot, int index, const std::vector<int>& list) const {
  bool lower = false;
  if (index > 0) lower = list[index] < list[index - 1];
  else if (list.size() >= 2) lower = list[0] < list[1];
  const Chess::Game::Colour colour = lower ? lowerScoreColor : greaterScoreColor;
  dot.GetComponent<Runtime::Ui::Image>()->colour = colour;
  return colour;
}

void GraphManager::CreateDotConnection(Runtime::Vec2 positionA, Runtime::Vec2 positionB) {
  Runtime::Ui::RectTransform& rect = Runtime::Ui::CreateUiObject(GetScene(), "dotConnection", graphContainer->Object());
  const Runtime::Vec2 along{positionB.x - positionA.x, positionB.y - positionA.y};
  // From edge to edge of the two dots, so no line crosses a dot.
  const float length = std::max(std::hypot(along.x, along.y) - dotSize, 0.0f);
  PlaceAt(rect, {(positionA.x + positionB.x) / 2.0f, (positionA.y + positionB.y) / 2.0f}, {length, lineWidth});
  // atan2 copes with a vertical line, where along.x is 0, and the factor turns radians into
  // degrees: a step of (60, 60) gives 45.
  rect.SetRotation(std::atan2(along.y, along.x) * 180.0f / std::numbers::pi_v<float>);
  auto& image = rect.Object().AddComponent<Runtime::Ui::Image>();
  image.colour = dotConnectorColor;
  image.hitTarget = false;
}

void GraphManager::clearContainer() {
  Runtime::SceneObject& container = graphContainer->Object();
  // Runs from the last child to the first, because detaching a child shortens the list: counting
  // upwards would skip the one that moves into the freed index.
  for (int i = container.ChildCount() - 1; i >= 0; --i) {
    Runtime::SceneObject& child = container.Child(i);
    // Destroyed at the frame's end when drawn from inside one: take it out of the drawing now.
    child.SetActive(false);
    child.SetParent(nullptr);
    GetScene().Destroy(child);
  }
}

}  // namespace Kora
