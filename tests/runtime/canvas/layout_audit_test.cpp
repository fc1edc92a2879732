/*
 * Checks the layout audit by building small screens out of boxes, fills and labels and comparing
 * the list of faults it returns, wording and order included. Faults runs a frame first, so that
 * widgets added or changed since the last call are laid out, and then audits with a text measure
 * simple enough to work out by hand. Several tests go on adding widgets to the same scene and ask
 * again, so faults found earlier stay in the later lists unless a change removes them.
 */
#include "runtime/canvas/layout_audit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/composite.h"
#include "runtime/canvas/image.h"
#include "runtime/canvas/rect_mask.h"
#include "runtime/canvas/text.h"
#include "runtime/canvas/ui_object.h"

namespace Runtime::Ui {
namespace {

// Letters 0.5 of the size wide, lines 1.2 of it high, centred in the box. Too wide for it, a text
// with a line limit is cut with "…", one that wraps takes more lines, and any other is drawn
// smaller until it fits.
class FixedWidthMeasure final : public TextMeasure {
 public:
  // The line limit is looked at before wrapping, so a limited text is shortened even if it may
  // wrap. A text that fits its box's width leaves all three branches alone and keeps its size on
  // one line.
  TextFit Fit(std::string_view text, const UiTextStyle& style, const Rect& box, Alignment, bool wrap) override {
    float size = style.size;
    // This counts bytes, which equals letters for the plain ASCII texts used here.
    float width = static_cast<float>(text.size()) * 0.5f * size;
    float lines = 1.0f;
    bool shortened = false;
    if (width > box.width && style.maxLines > 0) {
      shortened = true;
    } else if (width > box.width && wrap) {
      lines = std::ceil(width / box.width);
    } else if (width > box.width) {
      size *= box.width / width;
    }
    // From here on the text is no wider than its box, so it can run out only above and below.
    width = std::min(width, box.width);
    const float height = 1.2f * size * lines;
    return {{box.Centre().x - width * 0.5f, box.Centre().y - height * 0.5f, width, height}, size, shortened};
  }
};

// A 540×960 screen, laid out on one canvas with another over it.
class LayoutAudit : public ::testing::Test {
 protected:
  // With anchors and pivot at zero, the rectangle is measured from the parent's lower left corner,
  // and nested positions add up: a badge at 180,40 in a button at 20,20 lies at 200,60 on the
  // canvas.
  RectTransform& Box(SceneObject& parent, const std::string& name, Rect rect) {
    RectTransform& box = CreateUiObject(scene, name, parent);
    box.SetAnchors({0, 0}, {0, 0});
    box.SetPivot({0, 0});
    box.SetAnchoredPosition(rect.Min());
    box.SetSizeDelta(rect.Size());
    return box;
  }
  // The alpha matters to the audit: an opaque fill hides what is wholly under it, a see-through
  // one does not, and one of alpha 0 is not seen at all.
  Image& Fill(SceneObject& parent, const std::string& name, Rect rect, float alpha = 1.0f) {
    Image& image = Box(parent, name, rect).Object().AddComponent<Image>();
    image.colour = {0.2f, 0.2f, 0.2f, alpha};
    return image;
  }
  Text& Label(SceneObject& parent, const std::string& name, Rect rect, std::string text, float size = 20.0f) {
    Text& label = Box(parent, name, rect).Object().AddComponent<Text>();
    label.text = std::move(text);
    label.size = size;
    return label;
  }
  std::vector<std::string> Faults(std::span<const WorldWidget> world = {}) {
    scene.RunFrame(1.0f / 60);
    return AuditLayout(scene, measure, {}, world);
  }

  Scene scene{{540, 960}};
  Canvas& canvas = CreateCanvas(scene, "Canvas", nullptr);
  // The order is set while the member is being built, so every test finds this canvas above the
  // first one.
  Canvas& over = [this]() -> Canvas& {
    Canvas& made = CreateCanvas(scene, "Over", nullptr);
    made.sortingOrder = 5;
    return made;
  }();
  SceneObject& root = canvas.Object();
  FixedWidthMeasure measure;
};

TEST_F(LayoutAudit, SiblingsMayNotOverlapButAWidgetsOwnPartsMay) {
  SceneObject& button = Fill(root, "Button", {20, 20, 200, 60}).Object();
  // Five letters at size 20 take 50 by 24, centred on 120,50, so they span 95 to 145 and 38 to 62.
  // The card begins at 100,50, which leaves 45 by 12. The drawn text counts here, not the label's
  // 200 wide box.
  Label(button, "Label", {0, 0, 200, 60}, "Retry");
  // The badge spans 200 to 230 across and the card ends at 200: they touch without overlapping, so
  // no fault names the badge.
  Fill(button, "Badge", {180, 40, 30, 30});
  Fill(root, "Card", {100, 50, 100, 100});
  EXPECT_EQ(Faults(), (std::vector<std::string>{"Canvas/Button and Canvas/Card overlap by 100.0x30.0",
                                                "Canvas/Button/Label and Canvas/Card overlap by 45.0x12.0"}));
}

TEST_F(LayoutAudit, PartsOfOneCompositeMayLieOverOneAnother) {
  SceneObject& face = Fill(root, "Face", {20, 20, 100, 100}).Object();
  face.AddComponent<Composite>();
  SceneObject& stars = Box(face, "Stars", {0, 0, 100, 100}).Object();
  // The two stars share one rectangle and sit a level below the composite, so the exemption has to
  // reach deeper than its direct children.
  Fill(stars, "Empty", {10, 10, 20, 20});
  Fill(stars, "Earned", {10, 10, 20, 20});
  EXPECT_TRUE(Faults().empty());
  // The face ends at 120 and this one begins at 110, so the exemption does not cover an outsider.
  Fill(root, "Neighbour", {110, 20, 100, 100});
  EXPECT_EQ(Faults(), std::vector<std::string>{"Canvas/Face and Canvas/Neighbour overlap by 10.0x100.0"});
}

TEST_F(LayoutAudit, AFillOverTheWholeScreenStartsALayerAndAnOpaqueFillHidesWhatIsWhollyUnderIt) {
  Fill(root, "Title", {20, 800, 500, 60});
  Fill(over.Object(), "Dim", {0, 0, 540, 960}, 0.7f);
  // The card covers part of the title, 800 to 860 high, but the dim between them has started a new
  // layer.
  Fill(over.Object(), "Card", {40, 700, 460, 200});
  EXPECT_TRUE(Faults().empty()) << "the card lies over the dim, the title under it";

  Fill(root, "Graph", {20, 100, 500, 80}, 0.5f);
  Image& message = Fill(root, "Message", {20, 100, 500, 80}, 0.5f);
  EXPECT_EQ(Faults(), std::vector<std::string>{"Canvas/Graph and Canvas/Message overlap by 500.0x80.0"});
  // Only the alpha changes: the same two rectangles stop being a fault once the upper one is
  // opaque.
  message.colour.a = 1.0f;
  EXPECT_TRUE(Faults().empty()) << "wholly under an opaque fill, the graph is not seen";
}

TEST_F(LayoutAudit, WhatIsFadedOutOrMaskedAwayIsNotSeenAndWhatAMaskCutsIsClipped) {
  Fill(root, "Faded", {20, 20, 100, 100}).Object().AddComponent<CanvasGroup>().SetOpacity(0.0f);
  Fill(root, "Clear", {20, 20, 100, 100}, 0.0f);
  SceneObject& view = Box(root, "View", {0, 300, 540, 200}).Object();
  view.AddComponent<RectMask>();
  // It begins at 560, past the mask's edge at 540, so nothing of it is left to be cut or to lie
  // off the screen.
  Fill(view, "Beside", {560, 0, 100, 100});
  Fill(view, "Shown", {20, 0, 100, 100});
  Fill(root, "Other", {20, 20, 100, 100});
  EXPECT_TRUE(Faults().empty());
  // It spans 480 to 530 on the canvas while the mask ends at 500, so part of it shows and part is
  // lost.
  Fill(view, "Half", {20, 180, 100, 50});
  EXPECT_EQ(Faults(), std::vector<std::string>{"Canvas/View/Half: cut by the mask above it"});
}

TEST_F(LayoutAudit, EverythingButTheLayersFillsStaysInsideTheSafeArea) {
  // A notch of 40 and a home bar of 30 leave the reference's 960 between them.
  scene.MainCamera().SetScreenSize({540, 1030});
  scene.MainCamera().SetSafeArea({40, 0, 30, 0});
  Fill(root, "Background", {0, 0, 540, 1030});
  Fill(root, "Button", {20, 40, 200, 60});
  EXPECT_TRUE(Faults().empty());
  // Its top is at 960 + 56 = 1016, above the 1030 - 40 = 990 that the notch leaves. The one after
  // it ends at 600 on a screen 540 wide.
  Fill(root, "Corner", {20, 960, 56, 56});
  Fill(root, "Off", {500, 100, 100, 50});
  EXPECT_EQ(Faults(), (std::vector<std::string>{"Canvas/Corner: 56.0x56.0 at 20.0,960.0 is not inside the safe area",
                                                "Canvas/Off: 100.0x50.0 at 500.0,100.0 is not inside the safe area"}));
}

TEST_F(LayoutAudit, TextsKeepTheirSizeTheirWordsAndTheirBox) {
  Label(root, "Fits", {20, 20, 300, 40}, "Mate in 2", 30.0f);
  EXPECT_TRUE(Faults().empty());
  // 16 letters at size 22 need 176 in a box of 100, so without wrapping the size drops to 22 * 100
  // / 176 = 12.5.
  Label(root, "Shrunk", {20, 100, 100, 40}, "Player vs Player", 22.0f).wrap = false;
  Label(root, "Cut", {20, 200, 100, 40}, "Dawson, 1922 - The Chess Amateur", 16.0f).maxLines = 1;
  // 30 letters at size 22 need 330, which wraps to ceil(3.3) = 4 lines, 4 * 1.2 * 22 = 105.6 high.
  Label(root, "Tall", {20, 300, 100, 40}, "A new challenge opens tomorrow", 22.0f);
  EXPECT_EQ(Faults(), (std::vector<std::string>{"Canvas/Shrunk: text drawn at 12.5, under the smallest size 16.0",
                                                "Canvas/Cut: text shortened with \u2026",
                                                "Canvas/Tall: text of 100.0x105.6 runs out of its box of 100.0x40.0"}));
}

TEST_F(LayoutAudit, TheWorldsWidgetsLieUnderTheCanvasesFirstLayer) {
  const WorldWidget board[] = {{"Board", {20, 200, 500, 500}}};
  // The status ends at 196, just under the board's lower edge at 200; the title added next begins
  // at 680, 20 below the board's top at 700.
  Fill(root, "Status", {20, 160, 500, 36});
  EXPECT_TRUE(Faults(board).empty());
  Fill(root, "Title", {20, 680, 500, 56});
  EXPECT_EQ(Faults(board), std::vector<std::string>{"Board and Canvas/Title overlap by 500.0x20.0"});
  Fill(over.Object(), "Dim", {0, 0, 540, 960}, 0.7f);
  Fill(over.Object(), "Card", {40, 300, 460, 200});
  // The one fault left is the board against the title, as before.
  EXPECT_EQ(Faults(board).size(), 1u) << "the card over the dim is not over the board's layer";
}

}  // namespace
}  // namespace Runtime::Ui
