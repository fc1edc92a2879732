// The light interface and the larger text, as the looks read them: the palette's table and rule,
// the contrast of the shipped looks' text on their backgrounds in the light interface, and the
// text sizes and the room they are given.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/authored/authored_file.h"
#include "platform/core/assets_folder.h"
#include "support/fresh_data_folder.h"
#include "ui/menu_kit/menu_look.h"
#include "ui/widgets/appearance.h"
#include "ui/widgets/look_fields.h"
#include "view/colour_text.h"

namespace Kora::Widgets {
namespace {

using Chess::Game::Colour;

Colour Hex(const char* text) { return *Chess::Game::ColourFromHex(text); }

// Hue angle and chroma in the plane of two opponent axes, enough to tell a hue kept from one lost.
float Hue(Colour c) {
  const float a = c.r - 0.5f * (c.g + c.b), b = 0.866f * (c.g - c.b);
  return std::atan2(b, a);
}
float Lightness(Colour c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// Puts the appearance back for the next test, whatever this one chose.
class AppearanceTest : public testing::Test {
 protected:
  void TearDown() override { UseAppearance({}); }
};

TEST_F(AppearanceTest, TheTableGivesTheCounterpartAndTheColourKeepsItsOpacity) {
  LightPalette palette;
  palette.counterparts[0x2A303C] = Hex("#FFFFFF");
  const Colour light = palette.Lighten(Hex("#2A303C80"));
  EXPECT_EQ(light.r, 1.0f);
  EXPECT_NEAR(light.a, 128.0f / 255.0f, 1e-6f);
}

// A shade the table does not name: the dark surfaces become light ones, the light texts dark,
// and a coloured one keeps its hue (not the muddy complement a plain inversion gives).
TEST_F(AppearanceTest, AColourTheTableLeavesOutIsTurnedByTheRule) {
  const LightPalette none;
  struct Case {
    const char* dark;
    bool becomesLight;
  };
  for (const Case& c : {Case{"#1E222B", true}, Case{"#303848", true}, Case{"#F2F4F8", false}, Case{"#C8D0E0", false},
                        Case{"#2F6B3A", true}, Case{"#7A3030", true}}) {
    SCOPED_TRACE(c.dark);
    const Colour dark = Hex(c.dark);
    const Colour light = none.Lighten(dark);
    EXPECT_EQ(Lightness(light) > Lightness(dark), c.becomesLight);
    if (std::abs(dark.r - dark.g) + std::abs(dark.g - dark.b) > 0.2f) {
      EXPECT_NEAR(std::remainder(Hue(light) - Hue(dark), 2.0f * 3.14159265f), 0.0f, 0.35f);
    }
  }
  // The darkest background becomes nearly white, so a light card on it stays calm.
  EXPECT_GT(ContrastRatio(none.Lighten(Hex("#1E222B")), Hex("#000000")), 14.0f);
}

TEST_F(AppearanceTest, ContrastRatioIsTheGuidelinesOne) {
  EXPECT_NEAR(ContrastRatio(Hex("#FFFFFF"), Hex("#000000")), 21.0f, 0.01f);
  EXPECT_NEAR(ContrastRatio(Hex("#777777"), Hex("#FFFFFF")), 4.48f, 0.02f);
  EXPECT_NEAR(ContrastRatio(Hex("#123456"), Hex("#123456")), 1.0f, 1e-6f);
}

// Every shipped look's texts on every background it may stand on, in the light interface: the
// body-text contrast of the accessibility guidelines, 4.5:1. Pairs are found by the looks' own
// keys, so a screen added later with the same keys is checked too.
TEST_F(AppearanceTest, EveryShippedLookReadsInTheLightInterface) {
  const LightPalette palette = LoadLightPalette(LightPaletteAssetPath());
  ASSERT_FALSE(palette.counterparts.empty());
  const char* inks[] = {"text", "secondaryText", "accent", "positive", "negative"};
  const char* grounds[] = {"background", "surface", "raised", "field", "quietButton"};
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Platform::AssetsFolder() / "ui")) {
    const auto json = Platform::Authored::ReadAuthoredJson(entry.path(), "look");
    if (!json || !json->contains("colours") || entry.path() == LightPaletteAssetPath()) continue;
    Platform::Authored::Json colours = (*json)["colours"];
    // A screen's file names only the colours it sets; the rest are the theme's.
    const auto theme = Platform::Authored::ReadAuthoredJson(Platform::AssetsFolder() / "ui" / "menu_theme.json", "theme");
    for (const auto& [key, value] : (*theme)["colours"].items())
      if (!colours.contains(key)) colours[key] = value;
    auto light = [&](const char* key) { return palette.Lighten(Hex(colours[key].get<std::string>().c_str())); };
    for (const char* ink : inks)
      for (const char* ground : grounds) {
        if (!colours.contains(ink) || !colours.contains(ground)) continue;
        SCOPED_TRACE(entry.path().filename().string() + ": " + ink + " on " + ground);
        EXPECT_GE(ContrastRatio(light(ink), light(ground)), 4.5f);
        ++checked;
      }
    if (colours.contains("onAccent") && colours.contains("accent")) {
      SCOPED_TRACE(entry.path().filename().string() + ": onAccent on accent");
      EXPECT_GE(ContrastRatio(light("onAccent"), light("accent")), 4.5f);
    }
  }
  EXPECT_GT(checked, 50);
}

class AppearanceFile : public AppearanceTest {
 protected:
  Platform::Authored::Json json = Platform::Authored::Json::parse(
      R"({"ink": "#F2F4F8", "caption": 16, "body": 22, "title": 40, "row": 24})");
};

TEST_F(AppearanceFile, TheLooksReadTheAuthoredValuesUntilAnAppearanceIsChosen) {
  Fields fields(json, "test");
  Colour ink;
  float caption = 0.0f, row = 0.0f;
  ColourValue(fields, "ink", ink);
  TypeSize(fields, "caption", caption);
  TextRoom(fields, "row", row);
  EXPECT_EQ(ink, Hex("#F2F4F8"));
  EXPECT_EQ(caption, 16.0f);
  EXPECT_EQ(row, 24.0f);
}

// The larger text: the reading sizes grow, up to the size from which a text is large already; a
// title keeps its size; a length that holds text grows by the whole factor.
TEST_F(AppearanceFile, TheLargerTextGrowsTheReadingSizesAndTheirRoom) {
  Chess::Game::BoardSettings settings;
  settings.textSize = Chess::Game::TextSize::Large;
  settings.theme = Chess::Game::InterfaceTheme::Light;
  UseAppearance(AppearanceFor(settings));
  Fields fields(json, "test");
  float caption = 0.0f, body = 0.0f, title = 0.0f, row = 0.0f;
  Each<float>(fields, TypeSize, {{"caption", &caption}, {"body", &body}, {"title", &title}});
  TextRoom(fields, "row", row);
  EXPECT_FLOAT_EQ(caption, 16.0f * kLargeTextScale);
  EXPECT_FLOAT_EQ(body, Appearance::kLargeAlready);
  EXPECT_FLOAT_EQ(title, 40.0f);
  EXPECT_FLOAT_EQ(row, 24.0f * kLargeTextScale);
  Colour ink;
  ColourValue(fields, "ink", ink);
  EXPECT_EQ(ink, Hex("#1B1F27"));
}

// Every look built on the menu theme follows it: the light background, and the settings' own file.
TEST_F(AppearanceTest, AMenuLookIsReadInTheLightInterface) {
  Chess::Game::BoardSettings settings;
  settings.theme = Chess::Game::InterfaceTheme::Light;
  UseAppearance(AppearanceFor(settings));
  const MenuLook look = LoadMenuLook(MenuAssetPath("settings.json"));
  EXPECT_GT(Lightness(look.colours.background), 0.9f);
  EXPECT_LT(Lightness(look.colours.text), 0.2f);
}

}  // namespace
}  // namespace Kora::Widgets
