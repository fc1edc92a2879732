/*
 * Checks how canvas objects turn anchors, pivots, scale and rotation into screen rectangles, and
 * how the canvas and its layout groups size and place them. The tests build a scene with one
 * canvas, place objects under it and compare the rectangles read back, with the origin at the
 * bottom left and y growing upwards. Most use a 540 × 960 screen, where the canvas scale is 1 and
 * canvas units equal pixels. Placement is read straight after the setters, while relayout
 * callbacks need a frame to run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/canvas/layout_group.h"
#include "runtime/canvas/relayout.h"
#include "runtime/canvas/ui_object.h"

namespace Runtime::Ui {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct PlacementCase {
  std::string name;
  // Runs on a newly created object, so what the lambda leaves unset keeps its default: anchors and
  // pivot at the centre.
  std::function<void(RectTransform&)> place;
  Rect onScreen;
};

TEST(RectTransform, AnchorsPivotPositionAndSizeGiveTheScreenRectangle) {
  // Place uses the anchor as the pivot too: from the top-left corner, y is 960 - 24 - 50 = 886,
  // and from the bottom-right one, x is 540 - 24 - 120 = 396. Stretch takes the bottom inset
  // second and the top one last, so the height is 960 - 100 - 200 = 660.
  const PlacementCase cases[] = {
      {"top-left corner, inside the margins", [](RectTransform& r) { r.Place({0, 1}, {24, -24}, {100, 50}); },
       {24, 886, 100, 50}},
      {"centred, moved up and right",
       [](RectTransform& r) {
         // From the centre (270, 480): x is 270 + 10 - 100 = 180 and y is 480 + 20 - 50 = 450.
         r.SetAnchoredPosition({10, 20});
         r.SetSizeDelta({200, 100});
       },
       {180, 450, 200, 100}},
      {"bottom-right corner", [](RectTransform& r) { r.Place({1, 0}, {-24, 24}, {120, 56}); }, {396, 24, 120, 56}},
      {"stretched with insets", [](RectTransform& r) { r.Stretch(24, 100, 24, 200); }, {24, 100, 492, 660}},
      {"top bar stretched across",
       [](RectTransform& r) {
         // The anchors span the parent's width, so the size delta's x is added to it: 540 - 48 =
         // 492. Vertically they coincide, so 80 is the height itself.
         r.SetAnchors({0, 1}, {1, 1});
         r.SetPivot({0.5f, 1});
         r.SetSizeDelta({-48, 80});
         r.SetAnchoredPosition({0, -24});
       },
       {24, 856, 492, 80}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene({540, 960});
    Canvas& canvas = CreateCanvas(scene, "Canvas", nullptr);
    RectTransform& rect = CreateUiObject(scene, "Panel", canvas.Object());
    c.place(rect);
    ExpectRect(rect.ScreenRect(), c.onScreen);
  }
}

TEST(RectTransform, ChildrenFollowTheParentsScaleAboutItsPivot) {
  Scene scene({540, 960});
  Canvas& canvas = CreateCanvas(scene, "Canvas", nullptr);
  RectTransform& panel = CreateUiObject(scene, "Panel", canvas.Object());
  panel.SetSizeDelta({400, 300});
  panel.SetLocalScale(0.5f);
  RectTransform& title = CreateUiObject(scene, "Title", panel.Object());
  // The halved panel has its top-left corner at (170, 555). The title's offset and size are halved
  // too: x is 170 + 10 = 180 and y is 555 - 10 - 25 = 520.
  title.Place({0, 1}, {20, -20}, {100, 50});
  ExpectRect(panel.ScreenRect(), {170, 405, 200, 150});
  ExpectRect(title.ScreenRect(), {180, 520, 50, 25});
  EXPECT_TRUE(title.ContainsScreenPoint({200, 530}));
  EXPECT_FALSE(title.ContainsScreenPoint({240, 530}));

  panel.SetLocalScale(0.0f);
  // The point tested is the panel's own pivot, which stays in place at whatever scale.
  EXPECT_FALSE(panel.ContainsScreenPoint({270, 480})) << "a panel zoomed to nothing covers no point";
}

TEST(RectTransform, RotatesAboutItsPivot) {
  Scene scene({540, 960});
  Canvas& canvas = CreateCanvas(scene, "Canvas", nullptr);
  RectTransform& line = CreateUiObject(scene, "Line", canvas.Object());
  line.Place({0, 0}, {100, 100}, {100, 2});
  // Must follow Place, which sets the pivot as well. The anchored position is kept, so the line
  // now turns about its left end at (100, 100).
  line.SetPivot({0, 0.5f});
  line.SetRotation(90);
  ExpectRect(line.ScreenRect(), {99, 100, 2, 100});
  EXPECT_TRUE(line.ContainsScreenPoint({100, 150}));
  // This point lies on the line as it was before the turn.
  EXPECT_FALSE(line.ContainsScreenPoint({150, 100}));
}

struct ScalingCase {
  Vec2 screen;
  // Insets in screen pixels, top first and bottom third; the canvas size and safe rectangle below
  // are in canvas units.
  SafeArea safe;
  float scale;
  Vec2 canvasSize;
  Rect safeRect;
  bool landscape;
};

// The scale is the smaller of safe width over reference width and safe height over reference
// height. For 844 × 390 with insets, the safe part is 750 × 369, and 369 / 540 is less than 750 /
// 960. The canvas size still covers the whole screen, divided by that scale.
TEST(Canvas, FitsTheReferenceInTheSafeScreenAndGrowsAlongTheSpareSide) {
  const ScalingCase cases[] = {
      {{540, 960}, {}, 1.0f, {540, 960}, {0, 0, 540, 960}, false},
      {{1080, 1920}, {}, 2.0f, {540, 960}, {0, 0, 540, 960}, false},
      // A phone taller than 9:16 keeps the reference width; a tablet keeps its height.
      {{390, 844}, {}, 390.0f / 540.0f, {540, 844 * 540.0f / 390.0f}, {0, 0, 540, 844 * 540.0f / 390.0f}, false},
      {{768, 1024}, {}, 1024.0f / 960.0f, {720, 960}, {0, 0, 720, 960}, false},
      // Wider than tall, the reference is turned.
      {{1280, 720}, {}, 720.0f / 540.0f, {960, 540}, {0, 0, 960, 540}, true},
      {{2560, 1080}, {}, 2.0f, {1280, 540}, {0, 0, 1280, 540}, true},
      // The notch and the home bar are not room to lay out in: the reference fits between them.
      {{390, 844}, {47, 0, 34, 0}, 390.0f / 540.0f, {540, 844 * 540.0f / 390.0f},
       {0, 34 * 540.0f / 390.0f, 540, (844 - 81) * 540.0f / 390.0f}, false},
      {{844, 390}, {0, 47, 21, 47}, (390.0f - 21) / 540.0f, {844 * 540.0f / 369, 390 * 540.0f / 369},
       {47 * 540.0f / 369, 21 * 540.0f / 369, 750 * 540.0f / 369, 540}, true},
  };
  for (const ScalingCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y) + " top " + std::to_string(c.safe.top));
    Scene scene(c.screen);
    scene.MainCamera().SetSafeArea(c.safe);
    Canvas& canvas = CreateCanvas(scene, "Canvas", nullptr);
    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
    const CanvasShape shape = canvas.Shape();
    EXPECT_NEAR(shape.size.x, c.canvasSize.x, 1e-2f);
    EXPECT_NEAR(shape.size.y, c.canvasSize.y, 1e-2f);
    EXPECT_NEAR(shape.safe.x, c.safeRect.x, 1e-2f);
    EXPECT_NEAR(shape.safe.y, c.safeRect.y, 1e-2f);
    EXPECT_NEAR(shape.safe.width, c.safeRect.width, 1e-2f);
    EXPECT_NEAR(shape.safe.height, c.safeRect.height, 1e-2f);
    EXPECT_EQ(shape.landscape, c.landscape);
  }
  Scene retina({1080, 1920});
  Canvas& canvas = CreateCanvas(retina, "Canvas", nullptr);
  RectTransform& corner = CreateUiObject(retina, "Corner", canvas.Object());
  corner.Place({0, 1}, {24, -24}, {100, 50});
  // At scale 2 the offsets and the size double: y is (960 - 24 - 50) × 2 = 1772.
  ExpectRect(corner.ScreenRect(), {48, 1772, 200, 100});
}

TEST(Canvas, LaysItsTreeOutOnTheFirstFrameAndWheneverItsShapeChangesParentsFirst) {
  Scene scene({540, 960});
  Canvas& canvas = CreateCanvas(scene, "Canvas", nullptr);
  std::vector<std::string> calls;
  RectTransform& panel = CreateUiObject(scene, "Panel", canvas.Object());
  RectTransform& hidden = CreateUiObject(scene, "Hidden", panel.Object());
  hidden.Object().SetActive(false);
  // Added before the panel's callback on purpose: the expected order comes from the tree, not from
  // the order of adding.
  hidden.Object().AddComponent<Relayout>([&calls](const CanvasShape& shape) {
    calls.push_back("hidden " + std::to_string(static_cast<int>(shape.size.x)));
  });
  panel.Object().AddComponent<Relayout>([&calls](const CanvasShape& shape) {
    calls.push_back("panel " + std::to_string(static_cast<int>(shape.size.x)));
  });
  scene.RunFrame(1.0f / 60);
  scene.RunFrame(1.0f / 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"panel 540", "hidden 540"})) << "once, the hidden part too";

  calls.clear();
  // The scale becomes 720 / 540, so the canvas is 1280 × 540 / 720 = 960 wide.
  scene.MainCamera().SetScreenSize({1280, 720});
  scene.RunFrame(1.0f / 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"panel 960", "hidden 960"}));
  calls.clear();
  scene.MainCamera().SetSafeArea({0, 0, 30, 0});
  scene.RunFrame(1.0f / 60);
  scene.RunFrame(1.0f / 60);
  // Two calls over two frames: one for each object, with none repeated on the second frame.
  EXPECT_EQ(calls.size(), 2u) << "new insets, a new shape";
}

// A 300 × 400 box in the middle of the canvas (x 120…420, y 280…680), its children laid out.
class Layouts : public ::testing::Test {
 protected:
  RectTransform& Child(const std::string& name, Vec2 size) {
    RectTransform& child = CreateUiObject(scene, name, box.Object());
    child.SetSizeDelta(size);
    return child;
  }

  // Declaration order matters: the canvas is created in the scene, and the box under the canvas.
  Scene scene{{540, 960}};
  Canvas& canvas = CreateCanvas(scene, "Canvas", nullptr);
  RectTransform& box = [this]() -> RectTransform& {
    RectTransform& rect = CreateUiObject(scene, "Box", canvas.Object());
    rect.SetSizeDelta({300, 400});
    return rect;
  }();
};

TEST_F(Layouts, VerticalStacksActiveChildrenFromTheTopInsideThePadding) {
  auto& layout = box.Object().AddComponent<VerticalLayout>();
  // Left, right, top, bottom: the width is 300 - 10 - 20 = 270 and the first child's y is 680 - 30
  // - 50 = 600.
  layout.padding = {10, 20, 30, 0};
  layout.spacing = 8;
  RectTransform& first = Child("First", {50, 50});
  Child("Hidden", {50, 50}).Object().SetActive(false);
  RectTransform& second = Child("Second", {50, 60});
  layout.Apply();
  ExpectRect(first.ScreenRect(), {130, 600, 270, 50});
  // The hidden child takes neither height nor spacing: 600 - 8 - 60 = 532.
  ExpectRect(second.ScreenRect(), {130, 532, 270, 60});
}

TEST_F(Layouts, VerticalWithoutFittingCentresEachChildAtItsWidth) {
  auto& layout = box.Object().AddComponent<VerticalLayout>();
  layout.fitWidth = false;
  layout.padding = {10, 20, 30, 0};
  RectTransform& button = Child("Button", {100, 56});
  layout.Apply();
  // The inner column runs from x 130 to 400: its middle is 265.
  ExpectRect(button.ScreenRect(), {215, 594, 100, 56});
}

TEST_F(Layouts, GridFillsRowsFromTheTopAndCentresTheBlock) {
  auto& layout = box.Object().AddComponent<GridLayout>();
  layout.cellSize = {80, 80};
  layout.columns = 3;
  layout.spacing = 10;
  layout.rowSpacing = 20;
  layout.padding.top = 10;
  RectTransform* cells[5];
  for (int i = 0; i < 5; ++i) cells[i] = &Child("Cell" + std::to_string(i), {10, 10});
  // Apply is not called here, so the frame itself has to run the layout.
  scene.RunFrame(0.016f);
  // Three columns take 3 × 80 + 2 × 10 = 260 of the box's 300, leaving 20 on either side, so x
  // starts at 140. The cell size replaces the children's own 10 × 10.
  ExpectRect(cells[0]->ScreenRect(), {140, 590, 80, 80});
  ExpectRect(cells[2]->ScreenRect(), {320, 590, 80, 80});
  // Index 4 is the second row's second column: x is 140 + 90 = 230 and y is 590 - 20 - 80 = 490.
  // The short last row keeps to the columns and is not centred by itself.
  ExpectRect(cells[4]->ScreenRect(), {230, 490, 80, 80});
}

}  // namespace
}  // namespace Runtime::Ui
