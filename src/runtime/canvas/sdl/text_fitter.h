#pragma once
#include <map>
#include <string>
#include <tuple>

#include "runtime/sdl/font_shelf.h"

namespace Runtime::Ui {

// Measures texts in the bundled fonts to break them into lines that fit a width, and gives the
// metrics that centre a block of lines optically. The runtime's texture cache renders the result.
class TextFitter {
 public:
  struct Metrics {
    int ascent = 0;
    int lineSkip = 0;
    // Height of a capital above the baseline.
    int capHeight = 0;
  };

  explicit TextFitter(FontShelf& fonts) : fonts_(fonts) {}
  TextFitter(const TextFitter&) = delete;
  TextFitter& operator=(const TextFitter&) = delete;

  // The lines of a text as drawn in a box `width` pixels wide. With `wrap`, line breaks are put at
  // spaces so no line is wider than the box where a break can help (a single word wider than that
  // keeps a line of its own). With `maxLines` > 0, at most that many lines: the last one kept takes
  // what is left and, like any line too wide, is cut to end with "…" within the width.
  std::string Fit(const std::string& text, int pixelSize, bool bold, int width, bool wrap, int maxLines);
  Metrics MetricsOf(int pixelSize, bool bold);

 private:
  int WidthOf(TTF_Font* font, const std::string& line) const;
  std::string Wrap(TTF_Font* font, const std::string& text, int width) const;
  std::string Limit(TTF_Font* font, const std::string& lines, int width, int maxLines) const;
  // The line, or its longest start that fits `width` with "…" after it.
  std::string Shortened(TTF_Font* font, std::string line, int width) const;

  FontShelf& fonts_;
  // Texts are fitted once per size, width and limit; the map is emptied when it grows large.
  std::map<std::tuple<std::string, int, bool, int, bool, int>, std::string> fitted_;
};

}  // namespace Runtime::Ui
