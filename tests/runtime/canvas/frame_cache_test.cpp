/*
 * Draws one scene twice per step, through a FrameCache on one display and layer by layer on a
 * second, and compares the two pixel for pixel. Counting painters sit between the cache and the
 * first display's painters, so each step also fixes exactly how many draw calls get through. The
 * scene has three layers from bottom to top: a world sprite, a canvas with a card and a text, and
 * a canvas with a see-through fade. Each step starts from the scene and the cache state the
 * earlier ones left, so reordering the steps changes the counts they should expect.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/assets_folder.h"
#include "runtime/canvas/canvas.h"
#include "runtime/canvas/image.h"
#include "runtime/canvas/sdl/frame_cache.h"
#include "runtime/canvas/sdl/sdl_ui_painter.h"
#include "runtime/canvas/text.h"
#include "runtime/canvas/ui_object.h"
#include "runtime/sdl/fonts_folder.h"
#include "runtime/sdl/sdl_painter.h"
#include "runtime/sdl/sdl_session.h"
#include "runtime/sprite_renderer.h"

// Frames drawn through the cache must show what drawing every layer gives, while the cache draws
// only the layers from the lowest one that changed.
namespace Runtime::Ui {
namespace {

constexpr int kFrameWidth = 180;
constexpr int kFrameHeight = 320;

// Counts the calls that reach the real painters.
class CountingUi final : public UiPainter {
 public:
  explicit CountingUi(UiPainter& to) : to_(to) {}
  void FillRect(const Rect& rect, float cornerRadius, float rotation, Colour colour) override {
    ++calls;
    to_.FillRect(rect, cornerRadius, rotation, colour);
  }
  void DrawShadow(const Rect& rect, float cornerRadius, float blur, Colour colour) override {
    ++calls;
    to_.DrawShadow(rect, cornerRadius, blur, colour);
  }
  void DrawImage(const std::string& file, const Rect& rect, float rotation, Colour tint, float zoom) override {
    ++calls;
    to_.DrawImage(file, rect, rotation, tint, zoom);
  }
  void DrawText(std::string_view text, const UiTextStyle& style, const Rect& box, Alignment alignment,
                bool wrap) override {
    ++calls;
    to_.DrawText(text, style, box, alignment, wrap);
  }
  // A clip draws nothing, so it is passed on uncounted and the step table's numbers stay draws
  // alone.
  void SetClip(const std::optional<Rect>& clip) override { to_.SetClip(clip); }
  int calls = 0;

 private:
  // Only a reference is kept, so the wrapped painter has to outlive this one; the fixture declares
  // it earlier.
  UiPainter& to_;
};

// The world is counted apart from the canvases, so a step can tell a redrawn world from a redrawn
// canvas.
class CountingWorld final : public Painter {
 public:
  explicit CountingWorld(Painter& to) : to_(to) {}
  void DrawSprite(const Sprite& sprite, WorldPoint centre, float scale, Colour tint) override {
    ++calls;
    to_.DrawSprite(sprite, centre, scale, tint);
  }
  void DrawText(std::string_view text, const TextStyle& style, WorldPoint boxCentre, Vec2 boxSize,
                Alignment alignment, float inset) override {
    ++calls;
    to_.DrawText(text, style, boxCentre, boxSize, alignment, inset);
  }
  void DrawTriangles(std::span<const Vec2> vertices, std::span<const int> indices, Colour colour,
                     std::span<const float> coverage) override {
    ++calls;
    to_.DrawTriangles(vertices, indices, colour, coverage);
  }
  int calls = 0;

 private:
  Painter& to_;
};

// A display with its painters.
struct Output {
  // The display and the textures are built before the painters that take them because they are
  // declared first, whatever this list says.
  explicit Output(const Camera& camera)
      : world(display, textures, camera), ui(display, textures) {}
  std::vector<Uint32> Pixels() const {
    std::vector<Uint32> pixels(kFrameWidth * kFrameHeight);
    // The row length is in bytes: 180 pixels of 4 bytes make 720, so the rows fill the vector
    // without gaps.
    SDL_RenderReadPixels(display.Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kFrameWidth * 4);
    return pixels;
  }
  Display display{{{kFrameWidth, kFrameHeight}, true}};
  TextureCache textures{display.Renderer(), Platform::AssetsFolder(), FontsFolder()};
  SdlPainter world;
  SdlUiPainter ui;
};

class CachedFrames : public testing::Test {
 public:
  // The body runs after every member's initialiser, so the canvases low and high already exist
  // here.
  CachedFrames() {
    SceneObject& piece = scene.CreateObject("Piece");
    piece.SetLocalPosition({0.5f, 1.0f, 0.0f});
    sprite = &piece.AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite{"", {1.5f, 1.5f}};
    sprite->colour = {0.8f, 0.3f, 0.2f, 1.0f};

    RectTransform& panel = CreateUiObject(scene, "Panel", low.Object());
    panel.Place({0.5f, 0.5f}, {0, 0}, {140, 90});
    // The card and the text below are the low canvas's two draw calls.
    Image& card = panel.Object().AddComponent<Image>();
    card.colour = {0.2f, 0.25f, 0.3f, 0.9f};
    card.cornerRadius = 12;
    RectTransform& label = CreateUiObject(scene, "Label", panel.Object());
    label.Stretch(8, 8, 8, 8);
    text = &label.Object().AddComponent<Text>();
    text->text = "Mate in 2";

    // This puts the fade on the topmost layer, the one that can change at the cost of a single
    // call.
    high.sortingOrder = 5;
    RectTransform& dim = CreateUiObject(scene, "Dim", high.Object());
    dim.Stretch(0, 0, 0, 0);
    fade = &dim.Object().AddComponent<Image>();
    // Being see-through, the fade lets the layers below show, so a stale copy of them would fail
    // the pixel comparison.
    fade->colour = {0, 0, 0, 0.25f};
  }

  // One frame through the cache and the same drawn whole on the reference display; true when both
  // show the same pixels.
  bool Frame() {
    // The scene advances once, before both drawings, so that they show the same moment.
    scene.RunFrame(1.0f / 60.0f);
    // Cleared just before the cache draws, the counters hold this frame's calls only; the
    // reference painters are not counted.
    world.calls = ui.calls = 0;
    // The world is handed over as a callback, so the cache decides whether it is drawn; the
    // canvases come from the scene itself.
    cache.Draw(background, [this](Painter& painter) { scene.Draw(painter); }, scene);
    reference.display.BeginFrame(background);
    scene.Draw(reference.world);
    DrawCanvases(scene, reference.ui);
    return cached.Pixels() == reference.Pixels();
  }

  // The declaration order matters: SDL's session opens first and closes last, the scene exists
  // before the outputs take its camera, and the counters exist before the cache takes them.
  SdlSession session{true};
  Scene scene{{kFrameWidth, kFrameHeight}};
  Output cached{scene.MainCamera()};
  Output reference{scene.MainCamera()};
  CountingWorld world{cached.world};
  CountingUi ui{cached.ui};
  FrameCache cache{cached.display, world, ui};
  Colour background{0.12f, 0.14f, 0.17f, 1.0f};
  Canvas& low = CreateCanvas(scene, "Low", nullptr);
  Canvas& high = CreateCanvas(scene, "High", nullptr);
  SpriteRenderer* sprite = nullptr;
  Text* text = nullptr;
  Image* fade = nullptr;
};

// A full redraw is 1 world call and 3 canvas calls. The fade's first change costs all of them,
// since what lies under it has to go into a copy; its second costs 0 and 1, the copy standing in
// for the rest. A second text change costs 0 and 3, as the top canvas lies over the text and is
// drawn again with it.
TEST_F(CachedFrames, DrawOnlyFromTheLowestLayerThatChanged) {
  struct Step {
    const char* what;
    std::function<void(CachedFrames&)> change;
    // Calls that reach the painters: world, canvases.
    int worldCalls, uiCalls;
  };
  // A layer that stays as it was is drawn once more, into the copy, and then no more.
  const Step steps[] = {
      {"the first frame", [](CachedFrames&) {}, 1, 3},
      {"a frame like the last", [](CachedFrames&) {}, 0, 0},
      {"the fade on the top canvas", [](CachedFrames& f) { f.fade->colour.a = 0.5f; }, 1, 3},
      {"the fade again", [](CachedFrames& f) { f.fade->colour.a = 0.75f; }, 0, 1},
      {"a text on the lower canvas", [](CachedFrames& f) { f.text->text = "Mate in 3"; }, 1, 3},
      {"the text again", [](CachedFrames& f) { f.text->text = "Mate in 4"; }, 0, 3},
      {"the world", [](CachedFrames& f) { f.sprite->Object().SetLocalPosition({-1.0f, 1.0f, 0.0f}); }, 1, 3},
      {"the top canvas gone", [](CachedFrames& f) { f.high.Object().SetActive(false); }, 1, 2},
      {"still gone", [](CachedFrames&) {}, 0, 0},
      {"back again", [](CachedFrames& f) { f.high.Object().SetActive(true); }, 0, 1},
      {"another background", [](CachedFrames& f) { f.background = {0.3f, 0.1f, 0.1f, 1.0f}; }, 1, 3},
      // Nothing below the change draws (a menu with no world): a clear stands for the copy.
      {"the world gone", [](CachedFrames& f) { f.sprite->Object().SetActive(false); }, 0, 3},
      {"a text with nothing under it", [](CachedFrames& f) { f.text->text = "Mate in 5"; }, 0, 3},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(*this);
    EXPECT_TRUE(Frame()) << "the cached frame shows what drawing it whole shows";
    // The pixels alone would also pass for a cache that redraws everything; the counts rule that
    // out.
    EXPECT_EQ(world.calls, step.worldCalls);
    EXPECT_EQ(ui.calls, step.uiCalls);
  }
}

}  // namespace
}  // namespace Runtime::Ui
