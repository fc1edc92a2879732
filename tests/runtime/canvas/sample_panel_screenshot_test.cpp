#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/assets_folder.h"
#include "runtime/canvas/button.h"
#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/image.h"
#include "runtime/canvas/sdl/sdl_ui_painter.h"
#include "runtime/canvas/slider.h"
#include "runtime/canvas/text.h"
#include "runtime/canvas/ui_object.h"
#include "runtime/sdl/fonts_folder.h"
#include "runtime/sdl/sdl_session.h"

namespace Runtime::Ui {
namespace {

// Takes red from the top byte, green from the middle and blue from the lowest, each scaled to 0…1:
// 0x58B368 gives a red of 88 / 255, about 0.345. Alpha is passed apart and is not part of the
// number.
constexpr Colour Hex(unsigned rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

constexpr Colour kBackground = Hex(0x1E222B);
constexpr Colour kSurface = Hex(0x2A303C);
constexpr Colour kRaised = Hex(0x3A4150);
constexpr Colour kText = Hex(0xF2F4F8);
constexpr Colour kSecondary = Hex(0xA9B1C1);
constexpr Colour kAccent = Hex(0x58B368);
constexpr Colour kEmpty = Hex(0x4A5160);

// The anchor also serves as the box's pivot, so a box anchored at {1, 1} is placed by its own
// top-right corner and needs negative offsets to stay inside its parent.
Image& Box(Scene& scene, const std::string& name, SceneObject& parent, Vec2 anchor, Vec2 position, Vec2 size,
           Colour colour, float radius = 0.0f) {
  RectTransform& rect = CreateUiObject(scene, name, parent);
  rect.Place(anchor, position, size);
  Image& image = rect.Object().AddComponent<Image>();
  image.colour = colour;
  image.cornerRadius = radius;
  return image;
}

Text& Label(Scene& scene, SceneObject& parent, const std::string& text, float size, bool bold, Colour colour) {
  RectTransform& rect = CreateUiObject(scene, "Label", parent);
  // The label fills its parent, so the parent's rectangle decides where the text is aligned and
  // where it wraps.
  rect.Stretch(0, 0, 0, 0);
  Text& label = rect.Object().AddComponent<Text>();
  label.text = text;
  label.size = size;
  label.bold = bold;
  label.colour = colour;
  return label;
}

// Sits 24 points above the parent's bottom edge. With a width of 212, buttons at x 24 and 256
// leave a gap of 20 between them and 24 to the right edge of a card 492 wide.
Button& ActionButton(Scene& scene, SceneObject& parent, const std::string& text, float x, Colour colour) {
  Image& face = Box(scene, text, parent, {0, 0}, {x, 24}, {212, 56}, colour, 16);
  Label(scene, face.Object(), text, 22, false, kText);
  return face.Object().AddComponent<Button>();
}

// An icon, a slider 0…1 and its value in per cent, in a row 56 points high.
void VolumeRow(Scene& scene, SceneObject& panel, const std::string& name, const std::string& icon, float top,
               float volume) {
  RectTransform& row = CreateUiObject(scene, name + "Row", panel);
  row.Place({0.5f, 1}, {0, top}, {444, 56});
  Image& speaker = Box(scene, "Icon", row.Object(), {0, 0.5f}, {0, 0}, {32, 32}, kText);
  speaker.sprite = icon;
  // The cast drops the fraction instead of rounding, so a volume of 0.705 would read 70%.
  Text& value = Label(scene, row.Object(), std::to_string(static_cast<int>(volume * 100)) + "%", 16, false, kSecondary);
  value.alignment = Alignment::Right;

  RectTransform& slider = CreateUiObject(scene, name, row.Object());
  // Spans 52 to 380 of the row's 444 points, which leaves room for the 32-point icon on the left
  // and the percentage on the right.
  slider.Place({0, 0.5f}, {52, 0}, {328, 56});
  // The fully transparent image paints nothing; what can be seen of the slider is drawn by its
  // children.
  slider.Object().AddComponent<Image>().colour = Hex(0x000000, 0.0f);
  RectTransform& track = Box(scene, "Track", slider.Object(), {0.5f, 0.5f}, {0, 0}, {328, 8}, kEmpty, 4).Rect();
  track.SetAnchors({0, 0.5f}, {1, 0.5f});
  // Once the anchors span the slider, the size delta is added to that span. Keeping the earlier
  // 328 would make the track twice as wide as the slider.
  track.SetSizeDelta({0, 8});
  RectTransform& fill = Box(scene, "Fill", slider.Object(), {0, 0.5f}, {0, 0}, {0, 8}, kAccent, 4).Rect();
  // Pivoted on its left edge and with no width of its own, the fill grows to the right as its
  // right anchor moves: at 0.7 it covers about 230 of the 328 points.
  fill.SetPivot({0, 0.5f});
  Image& handle = Box(scene, "Handle", slider.Object(), {0, 0.5f}, {0, 0}, {28, 28}, kText, 14);
  handle.shadow = Shadow{{0, -2}, 6, Hex(0x000000, 0.35f)};
  // The pivot goes back to the middle so that the handle is centred on the value instead of
  // starting there.
  handle.Rect().SetPivot({0.5f, 0.5f});
  // Sets the starting value and moves the fill and the handle to it without reporting a change.
  slider.Object().AddComponent<Slider>().SetValueWithoutNotify(volume);
}

// A settings pop-up over a screen: the dimmed background, a rounded card with its shadow, a title with
// a close icon, wrapped body text, two volume sliders with their icons and values, and two action buttons.
void BuildSamplePanel(Scene& scene, Canvas& canvas) {
  SceneObject& root = canvas.Object();
  Box(scene, "Home", root, {0.5f, 1}, {0, -140}, {492, 72}, kAccent, 16);
  // Child(0) is the Home box, so that box has to be the first object put on the canvas.
  Label(scene, root.Child(0), "Puzzles", 22, true, kText);
  // Siblings are drawn in the order they are created: this one must come after Home to darken it
  // and before the card to leave it bright.
  Box(scene, "Dim", root, {0, 0}, {0, 0}, {540, 960}, Hex(0x000000, 0.7f));

  Image& card = Box(scene, "Card", root, {0.5f, 0.5f}, {0, 0}, {492, 448}, kSurface, 24);
  card.shadow = Shadow{};
  card.Object().AddComponent<CanvasGroup>();
  SceneObject& panel = card.Object();

  RectTransform& title = CreateUiObject(scene, "Title", panel);
  title.Place({0.5f, 1}, {0, -24}, {444, 48});
  Label(scene, title.Object(), "Sound", 30, true, kText);
  Image& close = Box(scene, "Close", panel, {1, 1}, {-20, -28}, {40, 40}, kSecondary);
  close.sprite = "icons/close.svg";
  close.Object().AddComponent<Button>();

  RectTransform& body = CreateUiObject(scene, "Body", panel);
  body.Place({0.5f, 1}, {0, -88}, {444, 84});
  Label(scene, body.Object(), "Music plays on the home screen; effects sound when a piece moves and when a puzzle is solved.",
        22, false, kSecondary).alignment = Alignment::Top;

  // The rows are 56 high and start 72 apart, which leaves 16 points between them.
  VolumeRow(scene, panel, "Music", "icons/speaker.svg", -196, 0.7f);
  VolumeRow(scene, panel, "Effects", "icons/speaker-muted.svg", -268, 0.0f);

  ActionButton(scene, panel, "Cancel", 24, kRaised);
  ActionButton(scene, panel, "Save", 256, kAccent);
}

// Rows are found by the pitch, as a surface may pad them. The copy takes just the pixel's own
// bytes, three or four for example, and needs no alignment. The caller must pass a valid surface
// and a position inside it.
Colour PixelAt(SDL_Surface* surface, int x, int y) {
  Uint8 r = 0, g = 0, b = 0, a = 0;
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  Uint32 pixel = 0;
  std::memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
  SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Allows each channel to be off by two steps of 255, for rounding in blending and in the PNG.
// Alpha is not compared.
void ExpectColour(Colour actual, Colour expected, const std::string& where) {
  SCOPED_TRACE(where);
  EXPECT_NEAR(actual.r, expected.r, 2.5f / 255.0f);
  EXPECT_NEAR(actual.g, expected.g, 2.5f / 255.0f);
  EXPECT_NEAR(actual.b, expected.b, 2.5f / 255.0f);
}

// A canvas drawn through SDL's dummy driver and software renderer, read back from its PNG.
class SoftwareCanvas : public testing::Test {
 protected:
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

  // The frame runs first so that layout and components are up to date when the canvases are drawn.
  // The result is null if the file could not be loaded, so a test has to check it before reading
  // pixels.
  Surface Shoot(const std::string& name) {
    scene.RunFrame(1.0f / 60.0f);
    display.BeginFrame(kBackground);
    DrawCanvases(scene, painter);
    const std::filesystem::path shot = std::filesystem::path(ZELVAR_CANVAS_SHOTS_DIR) / name;
    display.SavePng(shot);
    return Surface(IMG_Load(shot.c_str()), SDL_FreeSurface);
  }

  SdlSession session{true};
  Display display{{{540, 960}, true}};
  TextureCache textures{display.Renderer(), Platform::AssetsFolder(), FontsFolder()};
  SdlUiPainter painter{display, textures};
  Scene scene{{540, 960}};
  Canvas& canvas = CreateCanvas(scene, "Canvas", nullptr);
};

TEST_F(SoftwareCanvas, DrawsAPolishedPopUp) {
  BuildSamplePanel(scene, canvas);
  const Surface image = Shoot("canvas_sample_panel.png");
  ASSERT_TRUE(image);
  // Black at 70% leaves 30% of each channel.
  const auto dimmed = [](Colour c) { return Colour{c.r * 0.3f, c.g * 0.3f, c.b * 0.3f, 1}; };
  ExpectColour(PixelAt(image.get(), 4, 4), dimmed(kBackground), "the screen behind, dimmed to 70% black");
  ExpectColour(PixelAt(image.get(), 270, 420), kSurface, "the card");
  // The card's top-left corner is at pixel {24, 256}, so this point lies just inside its square
  // outline but outside the curve of radius 24.
  EXPECT_LT(PixelAt(image.get(), 25, 257).b, kSurface.b - 0.05f) << "the card's corner is rounded off";
  // Rows of the image run downwards: the buttons' middle, 52 points above the card's bottom, is row 652.
  ExpectColour(PixelAt(image.get(), 60, 652), kRaised, "the Cancel button");
  ExpectColour(PixelAt(image.get(), 480, 652), kAccent, "the Save button");
  // The Music slider runs from pixel 100 to 428 on row 480. At 0.7 its fill ends near 330, so 150
  // is on the fill and 400 is beyond the handle.
  ExpectColour(PixelAt(image.get(), 150, 480), kAccent, "the slider's fill");
  ExpectColour(PixelAt(image.get(), 400, 480), kEmpty, "the slider's empty track");
}


// A line that may not wrap shrinks to its box instead of running over what stands beside it.
TEST_F(SoftwareCanvas, ALineThatMayNotWrapShrinksToItsBox) {
  RectTransform& box = CreateUiObject(scene, "Title", canvas.Object());
  box.Place({0.5f, 0.5f}, {0, 0}, {200, 60});
  Label(scene, box.Object(), "Player vs Player", 40, true, kText).wrap = false;
  const Surface image = Shoot("canvas_long_title.png");
  ASSERT_TRUE(image);
  // The limits start crossed over, so the first bright pixel sets both, and a picture without text
  // leaves inkRight at -1 for the assertion below to catch. The scan covers the screen's whole
  // width, as text running out of the box is what it looks for.
  int inkLeft = 540, inkRight = -1;
  for (int x = 0; x < 540; x++)
    for (int y = 450; y < 510; y++)
      if (PixelAt(image.get(), x, y).r > kBackground.r + 0.3f) {
        inkLeft = std::min(inkLeft, x);
        inkRight = std::max(inkRight, x);
      }
  ASSERT_GE(inkRight, 0) << "the title is drawn";
  EXPECT_GE(inkLeft, 170) << "no ink left of the box (170..370)";
  EXPECT_LE(inkRight, 370) << "no ink right of the box (170..370)";
  EXPECT_GT(inkRight - inkLeft, 150) << "and it still fills most of the box";
}

// Texts beside the screen (a screen parked there, or sliding in) are left unrendered, but not one
// whose word, too long to wrap, reaches onto the screen.
TEST_F(SoftwareCanvas, ATextBesideTheScreenShowsWhatReachesOntoIt) {
  RectTransform& box = CreateUiObject(scene, "Beside", canvas.Object());
  box.Place({0, 0.5f}, {-240, 0}, {200, 60});
  Text& label = Label(scene, box.Object(), "Unbreakablewordthatreachesin", 22, true, kText);
  label.wrap = true;
  const Surface image = Shoot("canvas_text_beside.png");
  ASSERT_TRUE(image);
  int ink = 0;
  for (int x = 0; x < 40; x++)
    for (int y = 440; y < 520; y++) ink += PixelAt(image.get(), x, y).r > kBackground.r + 0.3f;
  EXPECT_GT(ink, 0) << "the end of the word shows at the screen's left edge";
}

// A panel zooming in (a pop-up growing from a third of its size) draws its texts and icons from
// textures of its resting size and of a halving or two of it, not from a new one at every size.
TEST_F(SoftwareCanvas, AZoomingPanelRendersItsTextsAndIconsOnce) {
  Image& card = Box(scene, "Card", canvas.Object(), {0.5f, 0.5f}, {0, 0}, {400, 200}, kSurface, 24);
  Label(scene, card.Object(), "Enjoying Zelvar?", 30, true, kText);
  Box(scene, "Icon", card.Object(), {0.5f, 1}, {0, -40}, {40, 40}, kText).sprite = "icons/star.svg";
  std::size_t held = 0;
  for (int step = 0; step <= 20; ++step) {
    card.Object().SetLocalScale(0.3f + 0.7f * static_cast<float>(step) / 20.0f);
    scene.RunFrame(1.0f / 60.0f);
    display.BeginFrame(kBackground);
    DrawCanvases(scene, painter);
    if (step == 0) held = textures.Count();
  }
  // At 0.3 the halving is a half; the rest size and the half cover the zoom up to 1.
  EXPECT_LE(textures.Count(), held + 2) << "at most one more texture each for the text and the icon";
}

}  // namespace
}  // namespace Runtime::Ui
