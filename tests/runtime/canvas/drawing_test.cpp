/*
 * Builds a small canvas tree, draws it into a recording painter and checks the order, place and
 * colour of the recorded calls. Screen has no graphic of its own and so adds no call, but its
 * opacity still reaches everything below it.
 */
#include <gtest/gtest.h>

#include "recording_ui_painter.h"
#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/image.h"
#include "runtime/canvas/text.h"
#include "runtime/canvas/ui_object.h"

namespace Runtime::Ui {
namespace {

TEST(CanvasDrawing, ParentsFirstSiblingsInOrderWithTheGroupsOpacityMultipliedDown) {
  Scene scene({540, 960});
  Canvas& canvas = CreateCanvas(scene, "Canvas", nullptr);
  RectTransform& screen = CreateUiObject(scene, "Screen", canvas.Object());
  screen.Stretch(0, 0, 0, 0);
  screen.Object().AddComponent<CanvasGroup>().SetOpacity(0.5f);
  RectTransform& card = CreateUiObject(scene, "Card", screen.Object());
  card.Place({0.5f, 0.5f}, {0, 0}, {400, 300});
  Image& cardImage = card.Object().AddComponent<Image>();
  cardImage.colour = {0.2f, 0.2f, 0.2f, 0.8f};
  cardImage.shadow = Shadow{};
  card.Object().AddComponent<CanvasGroup>().SetOpacity(0.5f);
  Text& title = CreateUiObject(scene, "Title", card.Object()).Object().AddComponent<Text>();
  title.text = "Settings";
  RectTransform& gear = CreateUiObject(scene, "Gear", card.Object());
  gear.Object().AddComponent<Image>().sprite = "icons/gear.svg";
  RectTransform& hidden = CreateUiObject(scene, "Hidden", screen.Object());
  hidden.Object().AddComponent<Image>();
  hidden.Object().AddComponent<CanvasGroup>().SetOpacity(0.0f);

  RecordingUiPainter painter;
  DrawCanvases(scene, painter);
  ASSERT_EQ(painter.calls.size(), 4u) << "a group at opacity 0 draws nothing";
  EXPECT_EQ(painter.calls[0].what, "shadow");
  EXPECT_EQ(painter.calls[1].what, "rect");
  // Centring gives x = (540 - 400) / 2 = 70 and y = (960 - 300) / 2 = 330.
  EXPECT_EQ(painter.calls[1].rect, (Rect{70, 330, 400, 300}));
  // Two nested groups at 0.5 leave 0.25 of the image's own alpha: 0.8 × 0.25 = 0.2.
  EXPECT_FLOAT_EQ(painter.calls[1].colour.a, 0.8f * 0.25f);
  EXPECT_FLOAT_EQ(painter.calls[1].colour.r, 0.2f) << "opacity fades, it does not darken";
  EXPECT_EQ(painter.calls[2].what, "text Settings");
  EXPECT_EQ(painter.calls[3].what, "icons/gear.svg");
  EXPECT_FLOAT_EQ(painter.calls[3].colour.a, 0.25f);

  canvas.SetEnabled(false);
  // The painter keeps adding to its list, so the first drawing's calls must go before the disabled
  // canvas can be seen to draw none.
  painter.calls.clear();
  DrawCanvases(scene, painter);
  EXPECT_TRUE(painter.calls.empty());
}

}  // namespace
}  // namespace Runtime::Ui
