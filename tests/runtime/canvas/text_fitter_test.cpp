#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/canvas/sdl/text_fitter.h"
#include "runtime/sdl/fonts_folder.h"
#include "runtime/sdl/sdl_session.h"

namespace Runtime::Ui {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

// The caption under the game's title, 16 pixels high in a box 492 wide: wrapped, then at most two
// lines, the second ending with an ellipsis when the text needs more, every line within the box.
class CaptionFit : public ::testing::Test {
 protected:
  int WidthOf(const std::string& line) const {
    int width = 0, height = 0;
    TTF_SizeUTF8(font_, line.c_str(), &width, &height);
    return width;
  }

  static constexpr int size = 16;
  static constexpr int box = 492;
  SdlSession session_{true};
  FontShelf fonts{FontsFolder()};
  TextFitter fitter{fonts};
  TTF_Font* font_ = TTF_OpenFont((FontsFolder() / "DejaVuSans.ttf").c_str(), size);

 public:
  ~CaptionFit() override { TTF_CloseFont(font_); }
};

TEST_F(CaptionFit, WrapsToTwoLinesThenEndsWithAnEllipsis) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;  // Empty: checked by shape only.
    bool cut;
  };
  const std::string longSource = "Lichess Practice: Checkmate Patterns IV: Blackburne's Mate #2";
  const std::string endless = "Brilliant, 1999 \u2014 " + std::string(40, 'x') + " " +
                              "a very long source that goes on and on past any second line of the caption box "
                              "and then on again for the length of a third line and more of it";
  const Case cases[] = {
      {"Loyd, 1867 \u2014 La Strat\u00e9gie", {"Loyd, 1867 \u2014 La Strat\u00e9gie"}, false},
      {"arex, 2017 \u2014 " + longSource + " and a bit more to take a second line", {}, false},
      {endless, {}, true},
      // One word wider than the box is cut too, never drawn past its edges.
      {std::string(120, 'W'), {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<std::string> lines = Lines(fitter.Fit(c.text, size, false, box, true, 2));
    if (!c.lines.empty()) {
      EXPECT_EQ(lines, c.lines);
    }
    EXPECT_LE(lines.size(), 2u);
    for (const std::string& line : lines) EXPECT_LE(WidthOf(line), box) << line;
    EXPECT_EQ(lines.back().ends_with("\u2026"), c.cut) << lines.back();
    if (!c.cut) {
      std::string joined;
      for (const std::string& line : lines) joined += (joined.empty() ? "" : " ") + line;
      EXPECT_EQ(joined, c.text) << "nothing is lost from a caption that fits";
    }
  }
  // The two kept lines of the long one are full, and no dash or space hangs before the ellipsis.
  const std::vector<std::string> cut = Lines(fitter.Fit(endless, size, false, box, true, 2));
  ASSERT_EQ(cut.size(), 2u);
  EXPECT_GT(WidthOf(cut[1]), box - 3 * size);
  EXPECT_FALSE(cut[1].ends_with(" \u2026"));
}

TEST_F(CaptionFit, WithoutALimitEveryLineIsKept) {
  const std::string text(200, 'a');
  EXPECT_EQ(fitter.Fit(text, size, false, box, false, 0), text) << "a line that may not wrap is left to shrink";
  const std::string words = "one two three four five six seven eight nine ten eleven twelve thirteen fourteen "
                            "fifteen sixteen seventeen eighteen nineteen twenty twenty-one twenty-two";
  EXPECT_EQ(Lines(fitter.Fit(words, size, false, 200, true, 0)).size(),
            Lines(fitter.Fit(words, size, false, 200, true, 9)).size());
  EXPECT_GT(Lines(fitter.Fit(words, size, false, 200, true, 0)).size(), 2u);
}

}  // namespace
}  // namespace Runtime::Ui
