/*
 * Checks the path from pointer and key events to what the scene reports, and from scene objects to
 * the calls a painter receives. The pointer tests move a world point over box colliders and read a
 * log of enter and exit hooks. The camera tests convert points between screen and world in both
 * directions. The drawing tests pass a RecordingPainter to Scene::Draw and compare its calls as
 * text, and the input tests push events into a queue that BeginFrame releases frame by frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/box_collider.h"
#include "runtime/input.h"
#include "runtime/line_renderer.h"
#include "runtime/mesh_renderer.h"
#include "runtime/painter.h"
#include "runtime/scene.h"
#include "runtime/sprite_renderer.h"
#include "runtime/text_label.h"

namespace Runtime {
namespace {

class HoverLog : public Component {
 public:
  explicit HoverLog(std::vector<std::string>& log) : log_(log) {}
  void OnPointerEnter() override { log_.push_back(Object().Name() + " enter"); }
  void OnPointerExit() override { log_.push_back(Object().Name() + " exit"); }

 private:
  std::vector<std::string>& log_;
};

// The scale of 0.5 shrinks the collider too, so it covers 0.25 to each side of the position it is
// given.
SceneObject& Square(Scene& scene, const std::string& name, WorldPoint at, std::vector<std::string>& log) {
  SceneObject& square = scene.CreateObject(name);
  square.SetLocalPosition(at);
  square.SetLocalScale(0.5f);
  square.AddComponent<BoxCollider>();
  square.AddComponent<HoverLog>(log);
  return square;
}

TEST(Pointer, EnterAndExitFollowThePointerAcrossColliders) {
  Scene scene({540, 960});
  std::vector<std::string> log;
  Square(scene, "a1", {0, 0, 0}, log);
  Square(scene, "b1", {0.5f, 0, 0}, log);

  // a1 spans x from -0.25 to 0.25 and b1 from 0.25 to 0.75. The step from 0.1 to 0.2 stays inside
  // a1 and logs nothing; the step to 0.6 logs the exit before the enter; no pointer at all counts
  // as leaving.
  scene.UpdatePointer(WorldPoint{0.1f, 0.1f, 0});
  scene.UpdatePointer(WorldPoint{0.2f, 0.1f, 0});
  scene.UpdatePointer(WorldPoint{0.6f, 0.1f, 0});
  scene.UpdatePointer(std::nullopt);
  EXPECT_EQ(log, (std::vector<std::string>{"a1 enter", "a1 exit", "b1 enter", "b1 exit"}));
}

TEST(Pointer, PointQueryFindsTheNearestLiveColliderOrNone) {
  Scene scene({540, 960});
  std::vector<std::string> log;
  SceneObject& low = Square(scene, "low", {0, 0, 0}, log);
  SceneObject& high = Square(scene, "high", {0, 0, -1}, log);
  // Both squares cover the point, and the one with the smaller z is the nearer: -1 wins over 0.
  EXPECT_EQ(&scene.OverlapPoint({0.2f, -0.2f, 0})->Object(), &high);
  high.SetActive(false);
  EXPECT_EQ(&scene.OverlapPoint({0.2f, -0.2f, 0})->Object(), &low);
  EXPECT_EQ(scene.OverlapPoint({0.3f, 0, 0}), nullptr) << "a 0.5-unit square reaches 0.25 from its centre";
}

TEST(Camera, MapsTheScreenOntoTenWorldUnitsOfHeight) {
  const Camera camera({540, 960});
  // Ten units of height on 960 pixels give 96 pixels a unit, so half the width is 270 / 96 =
  // 2.8125.
  EXPECT_FLOAT_EQ(camera.HalfWidth(), 2.8125f);
  const WorldPoint topRight = camera.ScreenToWorldPoint({540, 960});
  EXPECT_FLOAT_EQ(topRight.x, 2.8125f);
  EXPECT_FLOAT_EQ(topRight.y, 5.0f);
  const WorldPoint centre = camera.ScreenToWorldPoint({270, 480});
  EXPECT_FLOAT_EQ(centre.x, 0.0f);
  EXPECT_FLOAT_EQ(centre.y, 0.0f);
  const ScreenPoint back = camera.WorldToScreenPoint({-2.8125f, -5.0f, 0});
  EXPECT_NEAR(back.x, 0.0f, 1e-4);
  EXPECT_NEAR(back.y, 0.0f, 1e-4);
}

TEST(Camera, FramesAWorldBoxOntoAScreenBoxUntilTheScreenChangesSize) {
  Camera camera({960, 540});
  // The reference board (5.2 units across, centred at (0, 0.575)) onto 468 points at the right.
  camera.Frame({0.0f, 0.575f}, 5.2f, {702.0f, 282.0f}, 468.0f);
  // 468 points for 5.2 units make 90 a unit. The corner below lies 2.6 units left of and below the
  // framed centre, which is 234 points: 702 - 234 = 468 and 282 - 234 = 48.
  EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 90.0f);
  const ScreenPoint corner = camera.WorldToScreenPoint({-2.6f, -2.025f, 0});
  EXPECT_NEAR(corner.x, 468.0f, 1e-3f);
  EXPECT_NEAR(corner.y, 48.0f, 1e-3f);
  const WorldPoint back = camera.ScreenToWorldPoint({936.0f, 516.0f});
  EXPECT_NEAR(back.x, 2.6f, 1e-4f);
  EXPECT_NEAR(back.y, 3.175f, 1e-4f);

  camera.SetScreenSize({960, 540});
  EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 90.0f) << "the same size keeps the framing";
  // A changed size drops the framing and returns to ten units of height: 960 / 10 = 96, with the
  // world's origin at the middle of the screen, x = 270.
  camera.SetScreenSize({540, 960});
  EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 96.0f) << "a new size is centred again";
  EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, 0}).x, 270.0f, 1e-4f);
}

// Names what was drawn, in order.
class RecordingPainter final : public Painter {
 public:
  void DrawSprite(const Sprite& sprite, WorldPoint centre, float scale, Colour) override {
    calls.push_back("sprite " + sprite.file + " at " + std::to_string(centre.x) + " scale " + std::to_string(scale));
  }
  void DrawText(std::string_view text, const TextStyle& style, WorldPoint, Vec2 box, Alignment, float) override {
    calls.push_back("text " + std::string(text) + " size " + std::to_string(style.size) + " box " +
                    std::to_string(box.x));
  }
  void DrawTriangles(std::span<const Vec2> vertices, std::span<const int> indices, Colour, std::span<const float>) override {
    std::string call = "triangles";
    // Indices are resolved to positions, so a corner shared by two triangles appears once for
    // each, and the tests need not know how the vertices are numbered.
    for (int index : indices) call += " " + std::to_string(vertices[index].x) + "," + std::to_string(vertices[index].y);
    calls.push_back(call);
  }
  std::vector<std::string> calls;
};

TEST(Drawing, RenderersDrawBySortingOrderThenFarToNear) {
  Scene scene({540, 960});
  auto sprite = [&scene](const std::string& file, int order, float z) {
    SceneObject& object = scene.CreateObject(file);
    object.SetLocalPosition({0, 0, z});
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = Sprite{file};
    renderer.sortingOrder = order;
  };
  // The sprites are made in another order than they should be drawn, so creation order cannot pass
  // the test by chance. Lower sorting orders come first; within order 3 the larger z is farther
  // away, so the piece at -0.1 precedes the dragged one at -0.2.
  sprite("arrow", 5, 0);
  sprite("dragged", 3, -0.2f);
  sprite("piece", 3, -0.1f);
  sprite("square", 0, 0);
  sprite("hidden", 9, 0);
  scene.Find("hidden")->SetActive(false);
  RecordingPainter painter;
  scene.Draw(painter);
  ASSERT_EQ(painter.calls.size(), 4u);
  // rfind with position 0 matches only at the start of the text, which makes it a prefix test that
  // ignores the position and scale behind it.
  EXPECT_EQ(painter.calls[0].rfind("sprite square", 0), 0u);
  EXPECT_EQ(painter.calls[1].rfind("sprite piece", 0), 0u);
  EXPECT_EQ(painter.calls[2].rfind("sprite dragged", 0), 0u);
  EXPECT_EQ(painter.calls[3].rfind("sprite arrow", 0), 0u);
}

TEST(Drawing, TextsAndMeshesScaleWithTheirObjectAndLinesHaveTheirWidth) {
  Scene scene({540, 960});
  SceneObject& square = scene.CreateObject("square");
  square.SetLocalScale(0.5f);
  square.SetLocalPosition({1, 1, 0});
  auto& label = square.AddComponent<TextLabel>();
  label.text = "a";
  label.style.size = 0.4f;
  label.box = {1, 1};
  auto& mesh = square.AddComponent<MeshRenderer>();
  mesh.vertices = {{0, 0}, {2, 0}, {0, 2}};
  mesh.indices = {0, 1, 2};
  auto& line = scene.CreateObject("line").AddComponent<LineRenderer>();
  line.start = {0, 0, 0};
  line.end = {2, 0, 0};
  line.width = 0.5f;
  RecordingPainter painter;
  scene.Draw(painter);
  ASSERT_EQ(painter.calls.size(), 3u);
  // Both the text size and its box are halved by the object's scale: 0.4 becomes 0.2 and 1 becomes
  // 0.5.
  EXPECT_EQ(painter.calls[0], "text a size 0.200000 box 0.500000");
  // Vertices are scaled, then moved by the object's position: (2, 0) * 0.5 + (1, 1) = (2, 1).
  EXPECT_EQ(painter.calls[1], "triangles 1.000000,1.000000 2.000000,1.000000 1.000000,2.000000");
  // The line runs along x, so its width of 0.5 spreads 0.25 above and below it, as a rectangle of
  // two triangles.
  EXPECT_EQ(painter.calls[2],
            "triangles 0.000000,0.250000 2.000000,0.250000 2.000000,-0.250000 0.000000,0.250000 "
            "2.000000,-0.250000 0.000000,-0.250000");
}

TEST(InputQueue, APressAndReleaseWithinOneFrameAreSeenInTwoFrames) {
  Input input;
  input.Push(InputEvent::Down(PointerButton::Primary, {10, 20}));
  input.Push(InputEvent::Up(PointerButton::Primary, {12, 20}));
  input.Push(InputEvent::KeyDown("left alt"));
  // The frame takes the press but stops at the release of the same button; otherwise the press and
  // its release would cancel out before a frame saw the button held. The pointer therefore stays
  // at 10, not yet 12.
  input.BeginFrame();
  EXPECT_TRUE(input.PrimaryWentDown());
  EXPECT_TRUE(input.PrimaryHeld());
  EXPECT_FALSE(input.PrimaryWentUp());
  EXPECT_EQ(input.PointerPosition().x, 10);
  EXPECT_FALSE(input.LeftAltHeld()) << "events after the held-back release wait with it";

  input.BeginFrame();
  EXPECT_FALSE(input.PrimaryWentDown());
  EXPECT_FALSE(input.PrimaryHeld());
  EXPECT_TRUE(input.PrimaryWentUp());
  EXPECT_EQ(input.PointerPosition().x, 12);
  EXPECT_TRUE(input.LeftAltHeld());
  EXPECT_TRUE(input.KeyWentDown("left alt"));

  // With nothing queued, the went-down and went-up marks last one frame only, while a held key
  // stays held until its release arrives.
  input.BeginFrame();
  EXPECT_FALSE(input.PrimaryWentUp());
  EXPECT_FALSE(input.KeyWentDown("left alt"));
  EXPECT_TRUE(input.KeyHeld("left alt"));
}

TEST(InputQueue, ButtonsAreTrackedApart) {
  Input input;
  input.Push(InputEvent::Down(PointerButton::Secondary, {1, 1}));
  // A second button going down does not hold the queue back, so both presses arrive in the same
  // frame.
  input.Push(InputEvent::Down(PointerButton::Primary, {1, 1}));
  input.BeginFrame();
  EXPECT_TRUE(input.SecondaryWentDown());
  EXPECT_TRUE(input.PrimaryWentDown());
  input.Push(InputEvent::Up(PointerButton::Secondary, {1, 1}));
  input.BeginFrame();
  EXPECT_TRUE(input.SecondaryWentUp());
  EXPECT_TRUE(input.PrimaryHeld());
}

}  // namespace
}  // namespace Runtime
