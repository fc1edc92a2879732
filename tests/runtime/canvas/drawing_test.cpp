/*
 * Builds small canvas trees, draws them into a painter that records its calls, and compares the
 * calls with the expected order, rectangles and colours. The first test covers drawing order,
 * opacity and a disabled canvas; the second covers nested clipping and checks that hit testing
 * obeys the same masks. The recorder keeps adding to one list, so it is cleared before a scene is
 * drawn again.
 */
#include <gtest/gtest.h>

#include "image_panel.h"
#include "recording_ui_painter.h"
#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/image.h"
#include "runtime/canvas/rect_mask.h"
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
  // Centred in the 540 by 960 scene, the card starts at (540 - 400) / 2 = 70 and (960 - 300) / 2 =
  // 330, the corner expected below.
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
  // The card gives two calls, its shadow and its rectangle, and the title and gear one each. This
  // has to hold before the calls are indexed.
  ASSERT_EQ(painter.calls.size(), 4u) << "a group at opacity 0 draws nothing";
  EXPECT_EQ(painter.calls[0].what, "shadow");
  EXPECT_EQ(painter.calls[1].what, "rect");
  EXPECT_EQ(painter.calls[1].rect, (Rect{70, 330, 400, 300}));
  // The screen's 0.5 times the card's own 0.5 gives 0.25, which scales the image's alpha of 0.8 to
  // 0.2.
  EXPECT_FLOAT_EQ(painter.calls[1].colour.a, 0.8f * 0.25f);
  EXPECT_FLOAT_EQ(painter.calls[1].colour.r, 0.2f) << "opacity fades, it does not darken";
  EXPECT_EQ(painter.calls[2].what, "text Settings");
  EXPECT_EQ(painter.calls[3].what, "icons/gear.svg");
  EXPECT_FLOAT_EQ(painter.calls[3].colour.a, 0.25f);

  canvas.SetEnabled(false);
  painter.calls.clear();
  DrawCanvases(scene, painter);
  EXPECT_TRUE(painter.calls.empty());
}

// A strip of pages in a masked view across the middle of the screen, as the level pages have it.
TEST(CanvasDrawing, AMaskClipsItsSubtreeToItsRectangleAndNothingOutsideIsHit) {
  Scene scene({540, 960});
  Canvas& canvas = CreateCanvas(scene, "Canvas", nullptr);
  RectTransform& view = CreateUiObject(scene, "View", canvas.Object());
  view.Place({0, 0}, {20, 300}, {500, 400});
  view.Object().AddComponent<RectMask>();
  // The return type is spelled out because a deduced one would drop the reference, and the hit
  // tests below compare component addresses.
  auto page = [&](const char* name, float x) -> Image& {
    RectTransform& rect = CreateUiObject(scene, name, view.Object());
    rect.Place({0, 0}, {x, 0}, {500, 400});
    return rect.Object().AddComponent<Image>();
  };
  Image& current = page("Current", 0.0f);
  Image& next = page("Next", 500.0f);
  // A mask inside the mask: a slot sticking out of the view on the left.
  RectTransform& slot = CreateUiObject(scene, "Slot", current.Object());
  slot.Place({0, 0}, {-40, 100}, {140, 100});
  slot.Object().AddComponent<RectMask>();
  slot.Object().AddComponent<Image>();
  Image& after = Panel(scene, "After", canvas.Object(), {0, 0, 100, 100});

  RecordingUiPainter painter;
  DrawCanvases(scene, painter);
  std::vector<std::string> order;
  for (const auto& call : painter.calls) order.push_back(call.what);
  // Each mask opens a clip before its own image or children. When the inner one ends, the outer
  // clip is set again for the next page, and the clip is lifted before the panel outside the view.
  EXPECT_EQ(order, (std::vector<std::string>{"clip", "rect", "clip", "rect", "clip", "rect", "no clip", "rect"}));
  EXPECT_EQ(painter.calls[0].rect, (Rect{20, 300, 500, 400}));
  // The slot spans x from 20 - 40 = -20 to 120, and the view begins at 20, so 100 of its 140 units
  // remain. Its height lies wholly inside the view.
  EXPECT_EQ(painter.calls[2].rect, (Rect{20, 400, 100, 100})) << "nested masks meet";
  EXPECT_EQ(painter.calls[4].rect, (Rect{20, 300, 500, 400})) << "back to the outer mask";
  EXPECT_EQ(painter.calls[5].rect, (Rect{520, 300, 500, 400})) << "the page beside is drawn into the clip";

  EXPECT_EQ(TopmostHitAt(scene, {300, 500}), &current);
  EXPECT_EQ(TopmostHitAt(scene, {600, 500}), nullptr) << "the page beside is off the view";
  // The point is inside the slot's own rectangle, which starts at x = -20, but left of the view's
  // edge at 20, so the outer mask rules it out.
  EXPECT_EQ(TopmostHitAt(scene, {10, 450}), nullptr) << "the slot's part outside the view";
  EXPECT_EQ(TopmostHitAt(scene, {50, 50}), &after);

  // A mask that does not meet the one around it hides its whole subtree.
  slot.SetAnchoredPosition({-300, 100});
  // The slot now spans x from -280 to -140, clear of the view. Neither its clip nor its image is
  // recorded, and as the outer clip was never replaced, it is not set again before the next page.
  painter.calls.clear();
  DrawCanvases(scene, painter);
  order.clear();
  for (const auto& call : painter.calls) order.push_back(call.what);
  EXPECT_EQ(order, (std::vector<std::string>{"clip", "rect", "rect", "no clip", "rect"}));
  // Confirms that the second rectangle belongs to the next page and not to the hidden slot.
  EXPECT_EQ(painter.calls[2].rect, next.Rect().ScreenRect());
}

}  // namespace
}  // namespace Runtime::Ui
