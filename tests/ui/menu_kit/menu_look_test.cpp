/*
 * Writes small theme and screen files and checks how LoadMenuLook merges them: built-in values
 * first, then the theme, then the screen's own file. A screen file with an error in it is dropped
 * as a whole.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "support/fresh_data_folder.h"
#include "ui/menu_kit/menu_look.h"

namespace Kora {
namespace {

class MenuLookFile : public testing::Test {
 protected:
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    const std::filesystem::path file = folder / name;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be loaded at once. An older file of the same name is replaced.
    std::ofstream(file) << text;
    return file;
  }
  // Each test process has a fresh data folder of its own: the tests run side by side.
  const std::filesystem::path folder = TestSupport::DataFolder() / "menu_look";
  // An output stream creates no folders, so this must run before Write.
  void SetUp() override { std::filesystem::create_directories(folder); }
};

TEST_F(MenuLookFile, TheScreenFileOverridesTheThemeAndAddsItsOwnValues) {
  const auto theme = Write("theme.json", R"({"colours": {"accent": "#FF000080"}, "layout": {"margin": 32}})");
  const auto screen = Write("screen.json", R"({"layout": {"margin": 16}, "texts": {"title": "ZELVAR"},
      "numbers": {"titleTop": 180}, "eases": {"titleEase": "inOutBounce"},
      "settings": {"privacyPolicyURL": "https://example.org/p"}})");
  const MenuLook look = LoadMenuLook(screen, theme);
  EXPECT_FLOAT_EQ(look.colours.accent.r, 1.0f);
  // The last two hex digits are the opacity: 80 is 128 of 255, about 0.5.
  EXPECT_NEAR(look.colours.accent.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_FLOAT_EQ(look.layout.margin, 16.0f);
  EXPECT_EQ(look.Text("title"), "ZELVAR");
  EXPECT_EQ(look.Text("missing"), "missing") << "a gap in the file shows";
  EXPECT_FLOAT_EQ(look.Number("titleTop", 0.0f), 180.0f);
  EXPECT_FLOAT_EQ(look.Number("other", 7.0f), 7.0f);
  EXPECT_EQ(look.EaseOf("titleEase", Runtime::Ease::Linear), Runtime::Ease::InOutBounce);
  EXPECT_EQ(look.Setting("privacyPolicyURL"), "https://example.org/p");
}

TEST_F(MenuLookFile, AMalformedScreenFileKeepsTheThemeWhole) {
  const auto theme = Write("theme.json", R"({"layout": {"margin": 32}})");
  for (const char* text : {R"({"texts": {"title": 5}})", R"({"colours": {"accent": "green"}})",
                           R"({"eases": {"titleEase": "sideways"}})", R"({"layout": {"margin": 16}, "texts": [})"}) {
    const MenuLook look = LoadMenuLook(Write("screen.json", text), theme);
    // The last text sets a margin of 16 but breaks off as JSON, and the theme's 32 must still
    // stand.
    EXPECT_FLOAT_EQ(look.layout.margin, 32.0f) << text;
    EXPECT_TRUE(look.texts.empty()) << text;
  }
  // With neither file present the built-in margin of 24 remains.
  EXPECT_FLOAT_EQ(LoadMenuLook(folder / "none.json", folder / "none.json").layout.margin, 24.0f);
}

}  // namespace
}  // namespace Kora
