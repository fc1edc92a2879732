#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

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

  explicit TextFitter(std::filesystem::path fontsFolder) : fonts_(std::move(fontsFolder)) {}
  TextFitter(const TextFitter&) = delete;
  TextFitter& operator=(const TextFitter&) = delete;
  ~TextFitter();

  // The text with line breaks put at spaces so no line is wider than `width` pixels where a break
  // can help; a single word wider than that keeps a line of its own.
  std::string Wrap(const std::string& text, int pixelSize, bool bold, int width);
  Metrics MetricsOf(int pixelSize, bool bold);

 private:
  TTF_Font* Font(int pixelSize, bool bold);
  int WidthOf(TTF_Font* font, const std::string& line) const;

  std::filesystem::path fonts_;
  std::map<std::pair<int, bool>, TTF_Font*> fontsBySize_;
  // Texts are wrapped once per size and width; the map is emptied when it grows large.
  std::map<std::tuple<std::string, int, bool, int>, std::string> wrapped_;
};

}  // namespace Runtime::Ui
