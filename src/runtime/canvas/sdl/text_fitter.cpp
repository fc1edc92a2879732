/*
 * Opens fonts on demand, one per pixel size and weight, and uses them to break text into lines and
 * to read vertical metrics. Wrap and MetricsOf both go through Font, whose cache owns the handles
 * until the destructor closes them. SDL_ttf must therefore stay initialised for the fitter's whole
 * life.
 */
#include "runtime/canvas/sdl/text_fitter.h"

#include <SDL_ttf.h>

#include <sstream>

#include "platform/core/log.h"

namespace Runtime::Ui {
namespace {

constexpr std::size_t kWrappedKept = 512;

}  // namespace

TextFitter::~TextFitter() {
  for (auto& [key, font] : fontsBySize_)
    if (font) TTF_CloseFont(font);
}

TTF_Font* TextFitter::Font(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto found = fontsBySize_.find(key); found != fontsBySize_.end()) return found->second;
  const std::filesystem::path path = fonts_ / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) Platform::Log("font " + path.string() + " cannot be read: " + TTF_GetError());
  // A font that failed to open is stored as null, so the error is logged once per size and weight,
  // and callers must check for null.
  return fontsBySize_[key] = font;
}

int TextFitter::WidthOf(TTF_Font* font, const std::string& line) const {
  int width = 0;
  int height = 0;
  TTF_SizeUTF8(font, line.c_str(), &width, &height);
  return width;
}

std::string TextFitter::Wrap(const std::string& text, int pixelSize, bool bold, int width) {
  const auto key = std::make_tuple(text, pixelSize, bold, width);
  if (auto found = wrapped_.find(key); found != wrapped_.end()) return found->second;
  TTF_Font* font = Font(pixelSize, bold);
  // Returned as it came and not cached, since nothing can be measured or fitted.
  if (!font || width <= 0) return text;
  std::string result;
  std::istringstream paragraphs(text);
  std::string paragraph;
  bool firstParagraph = true;
  while (std::getline(paragraphs, paragraph)) {
    if (!firstParagraph) result += '\n';
    firstParagraph = false;
    std::string line;
    std::size_t start = 0;
    // The `<=` lets a paragraph ending in a space yield a last empty word, which keeps that space.
    while (start <= paragraph.size()) {
      const std::size_t space = paragraph.find(' ', start);
      const std::string word = paragraph.substr(start, space == std::string::npos ? std::string::npos : space - start);
      const std::string longer = line.empty() ? word : line + ' ' + word;
      // With width 100, a line measuring 90 that would reach 130 with the next word is ended, and
      // the word starts a new line. The first word is taken unmeasured, so an overlong one cannot
      // loop or leave an empty line.
      if (!line.empty() && WidthOf(font, longer) > width) {
        result += line + '\n';
        line = word;
      } else {
        line = longer;
      }
      if (space == std::string::npos) break;
      start = space + 1;
    }
    result += line;
  }
  if (wrapped_.size() >= kWrappedKept) wrapped_.clear();
  return wrapped_[key] = result;
}

TextFitter::Metrics TextFitter::MetricsOf(int pixelSize, bool bold) {
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return {};
  Metrics metrics{TTF_FontAscent(font), TTF_FontLineSkip(font), 0};
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  // Without an 'H' in the font, capHeight stays 0.
  if (TTF_GlyphMetrics32(font, 'H', &minX, &maxX, &minY, &maxY, &advance) == 0) metrics.capHeight = maxY;
  return metrics;
}

}  // namespace Runtime::Ui
