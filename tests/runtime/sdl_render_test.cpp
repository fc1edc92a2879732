/*
 * Draws small scenes through the SDL painter without a visible window, saves each frame as a PNG
 * and checks single pixels of the image read back. The fixture's camera puts world (0, 0) at pixel
 * (100, 200), so world (x, y) is pixel (100 + 40x, 200 - 40y), and the expected positions follow
 * from that. The last two tests use a display of their own to check pixel ratio, resizing and the
 * mapping of window points to the logical screen, whose y runs upwards.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "runtime/line_renderer.h"
#include "runtime/mesh_renderer.h"
#include "runtime/scene.h"
#include "runtime/sdl/display.h"
#include "runtime/sdl/fonts_folder.h"
#include "runtime/sdl/sdl_painter.h"
#include "runtime/sdl/sdl_session.h"
#include "runtime/sdl/texture_cache.h"
#include "runtime/sprite_renderer.h"
#include "runtime/text_label.h"

namespace Runtime {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A headless frame of 200×400 logical pixels (10 world units high: 40 pixels a unit), read back
// from its PNG as a player would see it.
class HeadlessFrame : public ::testing::Test {
 protected:
  static constexpr Colour background{0.0f, 0.0f, 0.0f, 1.0f};

  // Clears, draws, saves and loads, in that order. The name becomes the file name in the temporary
  // folder, so a repeated name overwrites the earlier PNG, while a surface already returned keeps
  // its own pixels.
  Surface Render(const std::string& name) {
    display.BeginFrame(background);
    scene.Draw(painter);
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / (name + ".png");
    display.SavePng(file);
    Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    EXPECT_NE(loaded, nullptr);
    // RGBA32 puts the bytes in memory as red, green, blue, alpha on any byte order, which Pixel
    // relies on.
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  }
  // Top-left origin, as the image shows it.
  static SDL_Color Pixel(const Surface& surface, int x, int y) {
    // The pitch is the length of a row in bytes and may be more than four times the width. Nothing
    // checks the range, so x and y must lie inside the image.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
  }

  // The order of these members matters: SDL is started before the display, the textures need the
  // display's renderer, and the painter needs all of them and the camera. Destruction runs the
  // other way round, so SDL goes last.
  SdlSession session{true};
  Display display{{{200, 400}, true}};
  Scene scene{{200, 400}};
  TextureCache textures{display.Renderer(), std::filesystem::path(ZELVAR_TEST_ASSETS), FontsFolder()};
  SdlPainter painter{display, textures, scene.MainCamera()};
};

TEST_F(HeadlessFrame, SpritesMeshesAndLinesLandWhereTheCameraPutsThem) {
  SceneObject& square = scene.CreateObject("square");
  square.SetLocalPosition({-1, 2, 0});
  square.SetLocalScale(0.5f);
  auto& sprite = square.AddComponent<SpriteRenderer>();
  sprite.sprite = Sprite{};
  sprite.colour = {1, 0, 0, 1};
  auto& mesh = scene.CreateObject("mesh").AddComponent<MeshRenderer>();
  // In pixels the corners are (100, 280), (180, 280) and (100, 200).
  mesh.vertices = {{0, -2}, {2, -2}, {0, 0}};
  mesh.indices = {0, 1, 2};
  mesh.colour = {0, 0, 1, 1};
  auto& line = scene.CreateObject("line").AddComponent<LineRenderer>();
  line.start = {-2, -4, 0};
  line.end = {2, -4, 0};
  line.width = 0.5f;
  line.colour = {0, 1, 0, 1};

  const Surface frame = Render("shapes");
  // World (-1, 2) is pixel (60, 120); the half-unit square covers 50..70 and 110..130.
  EXPECT_EQ(Pixel(frame, 60, 120).r, 255);
  EXPECT_EQ(Pixel(frame, 51, 111).r, 255);
  EXPECT_EQ(Pixel(frame, 48, 120).r, 0);
  EXPECT_EQ(Pixel(frame, 72, 120).r, 0);
  // The triangle's inside, near its right-angle corner (world (0.2, -1.8) = pixel (108, 272)).
  EXPECT_EQ(Pixel(frame, 108, 272).b, 255);
  // World (0.75, -0.75), on the sloping edge itself, which is expected to stay unpainted.
  EXPECT_EQ(Pixel(frame, 130, 230).b, 0);
  // The line at y = -4 (pixel row 360), 20 pixels thick.
  EXPECT_EQ(Pixel(frame, 100, 360).g, 255);
  // The line covers rows 350 to 370, so row 345 is just above it.
  EXPECT_EQ(Pixel(frame, 100, 345).g, 0);
}

TEST_F(HeadlessFrame, TranslucentShapesBlendOverWhatIsBelowThem) {
  SceneObject& below = scene.CreateObject("below");
  below.SetLocalScale(4.0f);
  auto& square = below.AddComponent<SpriteRenderer>();
  square.sprite = Sprite{};
  square.colour = {1, 0, 0, 1};
  auto& mesh = scene.CreateObject("over").AddComponent<MeshRenderer>();
  mesh.vertices = {{-1, -1}, {1, -1}, {-1, 1}};
  mesh.indices = {0, 1, 2};
  mesh.colour = {0, 0, 1, 0.5f};
  // The sorting orders put the triangle over the red square and the veil over both.
  mesh.sortingOrder = 1;
  auto& tint = scene.CreateObject("veil").AddComponent<SpriteRenderer>();
  tint.sprite = Sprite{};
  tint.colour = {0, 1, 0, 0.5f};
  tint.sortingOrder = 2;
  // The veil covers pixels 140..180 across and 120..160 down, clear of the triangle, so each
  // translucent shape blends with the red alone.
  tint.Object().SetLocalPosition({1.5f, 1.5f, 0});
  const Surface frame = Render("blend");
  // Half blue over red inside the triangle (world (-0.8, -0.8) = pixel (68, 232)).
  const SDL_Color mixed = Pixel(frame, 68, 232);
  // Half of 255 is 127.5, and the tolerance of 2 allows for rounding.
  EXPECT_NEAR(mixed.r, 128, 2);
  EXPECT_NEAR(mixed.b, 128, 2);
  // Half green over red in the veil (world (1.5, 1.5) = pixel (160, 140)).
  const SDL_Color veiled = Pixel(frame, 160, 140);
  EXPECT_NEAR(veiled.r, 128, 2);
  EXPECT_NEAR(veiled.g, 128, 2);
  // Other drawing code (the UI canvas) draws after the painter and counts on blending.
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  // The mode starts as NONE, so a query that wrote nothing would fail the check too.
  SDL_GetRenderDrawBlendMode(display.Renderer(), &mode);
  EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
}

TEST_F(HeadlessFrame, SvgSpritesAreRasterisedAtTheirDrawnSizeAndTinted) {
  SceneObject& object = scene.CreateObject("disc");
  object.SetLocalScale(2.0f);
  auto& sprite = object.AddComponent<SpriteRenderer>();
  sprite.sprite = Sprite{"disc.svg", {1, 1}};
  sprite.colour = {0, 1, 0, 1};
  const Surface frame = Render("svg");
  // A white disc of two units (80 pixels) across, tinted green: full at the centre, empty at the
  // corners of its box.
  const SDL_Color centre = Pixel(frame, 100, 200);
  EXPECT_EQ(centre.g, 255);
  EXPECT_EQ(centre.r, 0);
  // The box runs from 60 to 140 across and 160 to 240 down. This pixel is three below the top of
  // the disc, on its middle column; the next one is about 52 pixels from the centre, beyond the
  // radius of 40.
  EXPECT_EQ(Pixel(frame, 100, 163).g, 255);
  EXPECT_EQ(Pixel(frame, 63, 163).g, 0);
}

TEST_F(HeadlessFrame, TextsSitInTheCornerTheyAreAlignedTo) {
  SceneObject& box = scene.CreateObject("box");
  auto& label = box.AddComponent<TextLabel>();
  label.text = "WW";
  label.style = {0.5f, true, {1, 1, 1, 1}};
  label.box = {4, 4};
  // Counts the bright pixels of a rectangle, with x1 and y1 left out. White text on black makes
  // red alone enough to tell them.
  auto lit = [](const Surface& frame, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) count += Pixel(frame, x, y).r > 128;
    return count;
  };
  // The box spans pixels 20..180 across and 120..280 down.
  label.alignment = Alignment::TopLeft;
  const Surface topLeft = Render("top_left");
  EXPECT_GT(lit(topLeft, 20, 120, 100, 150), 20);
  EXPECT_EQ(lit(topLeft, 100, 250, 180, 280), 0);

  // The same label is drawn again, and the frame is cleared first, so nothing of the top-left text
  // remains to be counted.
  label.alignment = Alignment::BottomRight;
  const Surface bottomRight = Render("bottom_right");
  EXPECT_EQ(lit(bottomRight, 20, 120, 100, 150), 0);
  EXPECT_GT(lit(bottomRight, 100, 250, 180, 280), 20);
}

TEST(DisplayMapping, APixelRatioDrawsEveryLogicalPixelWithMoreOutputPixelsAndAResizeIsReadAtTheNextFrame) {
  SdlSession session(true);
  Display display({{200, 400}, true, 2.0f});
  EXPECT_EQ(display.LogicalSize(), (Vec2{200, 400}));
  EXPECT_FLOAT_EQ(display.Scale(), 2.0f);
  display.BeginFrame({0, 0, 0, 1});
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "ratio.png";
  display.SavePng(file);
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(IMG_Load(file.c_str()), SDL_FreeSurface);
  // An assertion that stops the test, as the next lines read through the pointer.
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 400);
  EXPECT_EQ(shot->h, 800);

  display.Resize({300, 150});
  EXPECT_EQ(display.LogicalSize(), (Vec2{200, 400})) << "until the frame reads the window again";
  display.BeginFrame({0, 0, 0, 1});
  EXPECT_EQ(display.LogicalSize(), (Vec2{300, 150}));
  EXPECT_FLOAT_EQ(display.Scale(), 2.0f);
  // At ratio 2 the point 600 across is logical 300, and the top row 0 becomes the full height of
  // 150.
  const ScreenPoint corner = display.WindowToScreen(600, 0);
  EXPECT_FLOAT_EQ(corner.x, 300);
  EXPECT_FLOAT_EQ(corner.y, 150);
}

TEST(DisplayMapping, AWindowPointMapsToTheLogicalScreenWithYUp) {
  SdlSession session(true);
  Display display({{200, 400}, true});
  display.BeginFrame({0, 0, 0, 1});
  const ScreenPoint topLeft = display.WindowToScreen(0, 0);
  EXPECT_FLOAT_EQ(topLeft.x, 0);
  EXPECT_FLOAT_EQ(topLeft.y, 400);
  const ScreenPoint middle = display.NormalisedToScreen(0.5f, 0.25f);
  EXPECT_FLOAT_EQ(middle.x, 100);
  // A quarter of the way down from the top of 400 is 300 from the bottom.
  EXPECT_FLOAT_EQ(middle.y, 300);
}

}  // namespace
}  // namespace Runtime
