/*
 * Drives a strip of three pages with simulated swipes and with direct calls, and checks which page
 * it rests on, where its content lies and which page changes it reports. Swipe plays a whole
 * gesture and then lets the strip settle, so checks after it see the strip at rest. The content's
 * x is minus the page number times the view's width. The lists of changes and clicks grow through
 * a test, so each expectation covers everything since its start.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "canvas_scene.h"
#include "runtime/canvas/button.h"
#include "runtime/canvas/image.h"
#include "runtime/canvas/page_scroll_view.h"
#include "runtime/canvas/ui_object.h"
#include "runtime/input.h"

namespace Runtime::Ui {
namespace {

// Three pages across the whole screen, a button in the middle of each.
class PageStrip : public CanvasScene {
 protected:
  PageStrip() {
    RectTransform& view = CreateUiObject(scene, "Strip", canvas.Object());
    view.Stretch(0, 0, 0, 0);
    // The clear image gives the strip something to hit where no button lies, as for the swipes
    // that start at 400 or 500.
    view.Object().AddComponent<Image>().colour = {0, 0, 0, 0};
    strip = &view.Object().AddComponent<PageScrollView>();
    strip->onPageChanged.Add([this](int page) { changes.push_back(page); });
    RectTransform& content = CreateUiObject(scene, "Content", view.Object());
    for (int i = 0; i < 3; ++i) {
      RectTransform& page = CreateUiObject(scene, "Page" + std::to_string(i), content.Object());
      RectTransform& level = CreateUiObject(scene, "Level", page.Object());
      level.SetSizeDelta({120, 120});
      level.Object().AddComponent<Image>();
      level.Object().AddComponent<Button>().onClick.Add([this, i] { clicked.push_back(i); });
    }
    // One frame lays out the strip and its pages before a test touches them.
    Frames(1);
  }

  // From x to x + distance at the middle of the screen, over `frames` frames, then a second to settle.
  void Swipe(float from, float distance, int frames) {
    Frame({InputEvent::Down(PointerButton::Primary, {from, 480})});
    // The last move already lands on from + distance, so the release adds no movement of its own.
    // The distance over the frame count sets the speed, which is what tells a fling from a slow
    // drag.
    for (int i = 1; i <= frames; ++i) Frame({InputEvent::Moved({from + distance * static_cast<float>(i) / frames, 480})});
    Frame({InputEvent::Up(PointerButton::Primary, {from + distance, 480})});
    Frames(60);
  }
  float ContentX() const {
    return canvas.Object().FindChild("Strip")->FindChild("Content")->GetComponent<RectTransform>()->AnchoredPosition().x;
  }

  PageScrollView* strip = nullptr;
  std::vector<int> changes;
  std::vector<int> clicked;
};

TEST_F(PageStrip, AtRestThePageStaysWholeWhenTheViewChangesWidth) {
  strip->SnapToPage(2);
  Frames(1);
  EXPECT_FLOAT_EQ(ContentX(), -2 * 540.0f);
  // The window turned: the canvas, and the strip across it, are 960 wide.
  scene.MainCamera().SetScreenSize({1280, 720});
  // A single frame is enough: the offset follows the new width at once, without an animated scroll
  // and without reporting a page change.
  Frames(1);
  EXPECT_FLOAT_EQ(ContentX(), -2 * 960.0f);
  EXPECT_EQ(strip->CurrentPage(), 2);
  EXPECT_TRUE(changes.empty());
}

TEST_F(PageStrip, ASlowShortSwipeSpringsBackAndALongerOneTurnsOnePage) {
  // 120 of 540 at 2 points a frame is both too short and too slow to turn the page.
  Swipe(400, -120, 60);
  EXPECT_EQ(strip->CurrentPage(), 0);
  EXPECT_FLOAT_EQ(ContentX(), 0.0f);
  EXPECT_TRUE(changes.empty());

  Swipe(500, -400, 60);
  EXPECT_EQ(strip->CurrentPage(), 1) << "a swipe of most of the width still turns only one page";
  EXPECT_FLOAT_EQ(ContentX(), -540.0f);
  EXPECT_EQ(changes, (std::vector<int>{1}));
}

TEST_F(PageStrip, AFlingTurnsThePageAndTheEndsHold) {
  // Half the distance of the slow swipe that sprang back, but at 20 points a frame, so speed alone
  // turns the page.
  Swipe(300, -60, 3);
  EXPECT_EQ(strip->CurrentPage(), 1);
  Swipe(300, -60, 3);
  // Already on the last page, this swipe moves nothing for good and adds no entry to the changes.
  Swipe(300, -60, 3);
  EXPECT_EQ(strip->CurrentPage(), 2);
  EXPECT_FLOAT_EQ(ContentX(), -1080.0f);
  Swipe(100, 300, 3);
  EXPECT_EQ(strip->CurrentPage(), 1);
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 1}));
}

TEST_F(PageStrip, GoToPageTellsOnceItHasSettledAndSnapTellsNoOne) {
  strip->GoToPage(2);
  Frames(5);
  EXPECT_TRUE(changes.empty()) << "not while it moves";
  Frames(30);
  EXPECT_EQ(changes, (std::vector<int>{2}));
  // Going to the page already shown reports nothing.
  strip->GoToPage(2);
  Frames(30);
  EXPECT_EQ(changes, (std::vector<int>{2}));
  strip->SnapToPage(0);
  // No frame runs in between: the snap moves the content within the call.
  EXPECT_FLOAT_EQ(ContentX(), 0.0f);
  EXPECT_EQ(changes, (std::vector<int>{2}));
}

TEST_F(PageStrip, ASwipeThatStartsOnAButtonScrollsWithoutClickingIt) {
  // The button spans 210 to 330 across, so the press at 300 lands on it before the drag takes
  // over.
  Swipe(300, -200, 20);
  EXPECT_EQ(strip->CurrentPage(), 1);
  EXPECT_TRUE(clicked.empty());
  Frame({InputEvent::Down(PointerButton::Primary, {270, 480})});
  // A drift of 2 points across and 1 up still counts as a tap. The click carries page 1's number,
  // so the button that scrolled into view took it.
  Frame({InputEvent::Up(PointerButton::Primary, {272, 481})});
  EXPECT_EQ(clicked, (std::vector<int>{1})) << "a tap on the page in view clicks its button";
}

}  // namespace
}  // namespace Runtime::Ui
