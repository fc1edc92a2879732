/*
 * Checks which widget a pointer position reaches and what buttons and sliders make of presses,
 * moves and releases. Hit tests ask the scene directly, while the input tests feed events in frame
 * by frame and then read the widgets' state or what their callbacks recorded. Panel places its
 * images from the parent's lower left corner, so the overlaps can be read off the rectangles. The
 * table of clicks builds a new scene for each case, so no press carries over to the next.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "canvas_scene.h"
#include "image_panel.h"
#include "runtime/canvas/button.h"
#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/image.h"
#include "runtime/canvas/slider.h"
#include "runtime/canvas/text.h"
#include "runtime/canvas/ui_object.h"
#include "runtime/input.h"

namespace Runtime::Ui {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

using CanvasInput = CanvasScene;

TEST_F(CanvasInput, TheTopmostHitTargetTakesThePointer) {
  Image& back = Panel(scene, "Back", canvas.Object(), {0, 0, 300, 300});
  // The badge hangs over its parent's corner, from 250 to 350 both ways. At 275,275 all three
  // images overlap, and the badge wins only once the front one is inactive.
  Image& badge = Panel(scene, "Badge", back.Object(), {250, 250, 100, 100});
  Image& front = Panel(scene, "Front", canvas.Object(), {200, 200, 300, 300});
  Text& label = front.Object().AddComponent<Text>();
  label.text = "labels are not hit";

  EXPECT_EQ(TopmostHitAt(scene, {100, 100}), &back);
  EXPECT_EQ(TopmostHitAt(scene, {225, 225}), &front) << "a later sibling is drawn over the earlier one";
  EXPECT_EQ(TopmostHitAt(scene, {275, 275}), &front) << "and over its children";
  // This point is right of the back image's 300 and below both the front one's 200 and the badge's
  // 250, so nothing is hit.
  EXPECT_EQ(TopmostHitAt(scene, {320, 150}), nullptr);
  front.Object().SetActive(false);
  EXPECT_EQ(TopmostHitAt(scene, {275, 275}), &badge);

  Canvas& popUps = CreateCanvas(scene, "PopUps", &input);
  popUps.sortingOrder = 1;
  Image& dim = Panel(scene, "Dim", popUps.Object(), {0, 0, 540, 960});
  EXPECT_EQ(TopmostHitAt(scene, {100, 100}), &dim) << "a canvas of a higher order is hit first";
  // No frame runs between this change and the query, so the hit test has to read the flag as it
  // stands.
  dim.hitTarget = false;
  EXPECT_EQ(TopmostHitAt(scene, {100, 100}), &back);
}

TEST_F(CanvasInput, AGroupThatStopsBlockingLetsThePointerThroughToTheWorld) {
  Image& panel = Panel(scene, "NoInternet", canvas.Object(), {0, 0, 540, 960});
  CanvasGroup& group = panel.Object().AddComponent<CanvasGroup>();
  EXPECT_TRUE(CanvasesBlockPointerAt(scene, {270, 480}));
  EXPECT_TRUE(canvas.BlocksPointerAt({270, 480}));
  group.SetOpacity(0.0f);
  EXPECT_TRUE(CanvasesBlockPointerAt(scene, {270, 480})) << "a transparent panel still blocks while it says so";
  group.blocksPointer = false;
  // Only the flag lets the pointer through; the opacity is still 0, as it was when the panel
  // blocked.
  EXPECT_FALSE(CanvasesBlockPointerAt(scene, {270, 480}));
  group.blocksPointer = true;
  // With the flag back on, the panel would block again, so the next check rests on the inactive
  // canvas alone.
  canvas.Object().SetActive(false);
  EXPECT_FALSE(CanvasesBlockPointerAt(scene, {270, 480}));
}

// The button and the group around it have separate switches, and a click needs both on. It also
// needs the press and the release to lie over the button.
struct ClickCase {
  std::string name;
  bool buttonInteractable;
  bool groupInteractable;
  Vec2 down;
  Vec2 up;
  int clicks;
};

TEST(ButtonClicks, OnlyAReleaseOverTheButtonThatTakesInputClicks) {
  const Vec2 inside{150, 150};
  // The button covers 100 to 200 both ways, so this point is near its corner but still on it.
  const Vec2 alsoInside{190, 110};
  const Vec2 outside{400, 400};
  const ClickCase cases[] = {
      {"tap", true, true, inside, inside, 1},
      {"press, slide within, release", true, true, inside, alsoInside, 1},
      {"press, slide off, release", true, true, inside, outside, 0},
      {"press elsewhere, release on it", true, true, outside, inside, 0},
      {"button not interactable", false, true, inside, inside, 0},
      {"its panel not interactable", true, false, inside, inside, 0},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene({540, 960});
    Input input;
    Canvas& canvas = CreateCanvas(scene, "Canvas", &input);
    RectTransform& panel = CreateUiObject(scene, "Panel", canvas.Object());
    panel.Stretch(0, 0, 0, 0);
    panel.Object().AddComponent<CanvasGroup>().interactable = c.groupInteractable;
    Image& image = Panel(scene, "Play", panel.Object(), {100, 100, 100, 100});
    Button& button = image.Object().AddComponent<Button>();
    button.interactable = c.buttonInteractable;
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    for (const InputEvent& event : {InputEvent::Down(PointerButton::Primary, {c.down.x, c.down.y}),
                                    InputEvent::Moved({c.up.x, c.up.y}),
                                    InputEvent::Up(PointerButton::Primary, {c.up.x, c.up.y})}) {
      // Each event gets a frame of its own: it is queued, taken up by BeginFrame and seen by the
      // widgets in RunFrame.
      input.Push(event);
      input.BeginFrame();
      scene.RunFrame(kFrame);
    }
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST_F(CanvasInput, APanelOverAButtonKeepsThePressFromIt) {
  Image& image = Panel(scene, "Retry", canvas.Object(), {100, 100, 100, 100});
  Button& button = image.Object().AddComponent<Button>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  // A later sibling over the whole screen is hit first. It has no button of its own, so the tap
  // ends there.
  Panel(scene, "PopUp", canvas.Object(), {0, 0, 540, 960});
  Tap({150, 150}, {150, 150});
  EXPECT_EQ(clicks, 0);
}

TEST_F(CanvasInput, APressedButtonShrinksAndDarkensThenComesBack) {
  Image& image = Panel(scene, "Hint", canvas.Object(), {100, 100, 100, 100});
  image.colour = {0.5f, 0.5f, 0.5f, 1.0f};
  Button& button = image.Object().AddComponent<Button>();
  Frame({InputEvent::Down(PointerButton::Primary, {150, 150})});
  EXPECT_TRUE(button.IsPressed());
  // The scale moves over several frames; ten are enough for it to reach its end value.
  Frames(10);
  EXPECT_FLOAT_EQ(image.Object().LocalScale(), 0.96f);
  Frame({InputEvent::Up(PointerButton::Primary, {150, 150})});
  Frames(10);
  EXPECT_FLOAT_EQ(image.Object().LocalScale(), 1.0f);
}

TEST_F(CanvasInput, ASliderFollowsTapsAndDragsAcrossItsWidth) {
  RectTransform& track = CreateUiObject(scene, "Music", canvas.Object());
  track.Place({0, 0}, {100, 100}, {200, 40});
  track.Object().AddComponent<Image>();
  RectTransform& fill = CreateUiObject(scene, "Fill", track.Object());
  // With no size of its own, the fill is as large as its anchors make it, so the slider resizes it
  // by moving the right one.
  fill.SetSizeDelta({0, 0});
  RectTransform& handle = CreateUiObject(scene, "Handle", track.Object());
  // The fill and the handle are never passed to the slider; they are in place as the track's
  // children before it is added.
  Slider& slider = track.Object().AddComponent<Slider>();
  std::vector<float> changes;
  slider.onValueChanged.Add([&](float value) { changes.push_back(value); });

  // The track runs from 100 to 300, so a press at 150 gives (150 - 100) / 200 = 0.25, without any
  // drag.
  Frame({InputEvent::Down(PointerButton::Primary, {150, 120})});
  EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
  EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.25f);
  EXPECT_FLOAT_EQ(handle.AnchorMin().x, 0.25f);
  Frame({InputEvent::Moved({250, 300})});
  EXPECT_FLOAT_EQ(slider.Value(), 0.75f) << "a drag keeps moving it off its height";
  // Past the track's right end the value stops at 1. The release at the same point adds no second
  // entry to the changes.
  Frame({InputEvent::Moved({500, 120})});
  Frame({InputEvent::Up(PointerButton::Primary, {500, 120})});
  EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.75f, 1.0f}));

  Frame({InputEvent::Moved({100, 120})});
  EXPECT_FLOAT_EQ(slider.Value(), 1.0f) << "moving without a press changes nothing";
  // The fill follows at once, while the callback is left out and the list keeps its three entries.
  slider.SetValueWithoutNotify(0.5f);
  EXPECT_EQ(changes.size(), 3u);
  EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.5f);
}

}  // namespace
}  // namespace Runtime::Ui
