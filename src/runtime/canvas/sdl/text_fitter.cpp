/*
 * Breaks and shortens texts by measuring candidate lines with SDL_ttf. Fit looks in its cache
 * first, then wraps, then limits the lines, in that order because the limit counts the lines that
 * wrapping made. The widths and the font metrics are in pixels at the size asked for.
 */
#include "runtime/canvas/sdl/text_fitter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <sstream>
#include <string_view>

#include "platform/core/log.h"

namespace Runtime::Ui {
namespace {

constexpr std::size_t kFittedKept = 512;
constexpr const char* kEllipsis = "\u2026";
constexpr std::string_view kDash = "\u2014";

// The start of a UTF-8 text without its last character.
void DropLastCharacter(std::string& text) {
  // Steps back over continuation bytes (10xxxxxx) to the lead byte and cuts there, so a three-byte
  // "…" goes whole and no broken sequence reaches the font.
  std::size_t end = text.size();
  while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
  text.resize(end > 0 ? end - 1 : 0);
}

// No space, comma or dash left hanging before the ellipsis.
void TrimEnd(std::string& text) {
  // Repeats because endings stack: "Paused, " loses its space, then its comma.
  while (true) {
    if (text.ends_with(' ') || text.ends_with(',')) text.pop_back();
    else if (text.ends_with(kDash)) text.resize(text.size() - kDash.size());
    else return;
  }
}

}  // namespace

int TextFitter::WidthOf(TTF_Font* font, const std::string& line) const {
  int width = 0;
  int height = 0;
  TTF_SizeUTF8(font, line.c_str(), &width, &height);
  return width;
}

std::string TextFitter::Fit(const std::string& text, int pixelSize, bool bold, int width, bool wrap, int maxLines) {
  if (!wrap && maxLines <= 0) return text;
  const auto key = std::make_tuple(text, pixelSize, bold, width, wrap, maxLines);
  if (auto found = fitted_.find(key); found != fitted_.end()) return found->second;
  TTF_Font* font = fonts_.Font(pixelSize, bold);
  // Returned without being cached, so a font that failed to load is asked for again on the next
  // call.
  if (!font || width <= 0) return text;
  const std::string lines = Limit(font, wrap ? Wrap(font, text, width) : text, width, maxLines);
  // Emptying the whole map needs no record of use; callers hold copies, so nothing they have is
  // lost.
  if (fitted_.size() >= kFittedKept) fitted_.clear();
  return fitted_[key] = lines;
}

std::string TextFitter::Wrap(TTF_Font* font, const std::string& text, int width) const {
  std::string result;
  std::istringstream paragraphs(text);
  std::string paragraph;
  bool firstParagraph = true;
  while (std::getline(paragraphs, paragraph)) {
    if (!firstParagraph) result += '\n';
    firstParagraph = false;
    std::string line;
    std::size_t start = 0;
    // The <= lets an empty last word through, which keeps a trailing space that fits and ends an
    // empty paragraph through the break below.
    while (start <= paragraph.size()) {
      const std::size_t space = paragraph.find(' ', start);
      const std::string word = paragraph.substr(start, space == std::string::npos ? std::string::npos : space - start);
      const std::string longer = line.empty() ? word : line + ' ' + word;
      // Only a line that already has content is broken, so a word wider than the box does not
      // leave a blank line before it.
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
  return result;
}

std::string TextFitter::Shortened(TTF_Font* font, std::string line, int width) const {
  if (WidthOf(font, line) <= width) return line;
  // Measured with the ellipsis after each cut and trim. If not even one character fits, the result
  // is the ellipsis alone, whatever its width.
  while (!line.empty()) {
    DropLastCharacter(line);
    TrimEnd(line);
    if (WidthOf(font, line + kEllipsis) <= width) break;
  }
  return line + kEllipsis;
}

std::string TextFitter::Limit(TTF_Font* font, const std::string& lines, int width, int maxLines) const {
  if (maxLines <= 0) return lines;
  std::string result;
  std::size_t start = 0;
  for (int kept = 1; start <= lines.size(); ++kept) {
    const std::size_t end = lines.find('\n', start);
    // With maxLines 2, "a\nb\nc" gives "a" and then "b c"; that joined line gets an ellipsis only
    // if it is too wide.
    std::string line = lines.substr(start, end == std::string::npos || kept == maxLines ? std::string::npos : end - start);
    // The lines past the last one kept run on in it, to be cut by its ellipsis.
    std::replace(line.begin(), line.end(), '\n', ' ');
    result += Shortened(font, line, width);
    if (end == std::string::npos || kept == maxLines) break;
    result += '\n';
    start = end + 1;
  }
  return result;
}

TextFitter::Metrics TextFitter::MetricsOf(int pixelSize, bool bold) {
  TTF_Font* font = fonts_.Font(pixelSize, bold);
  if (!font) return {};
  Metrics metrics{TTF_FontAscent(font), TTF_FontLineSkip(font), 0};
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  // The top of an H above the baseline is the capital height; it stays 0 if the glyph can't be
  // measured.
  if (TTF_GlyphMetrics32(font, 'H', &minX, &maxX, &minY, &maxY, &advance) == 0) metrics.capHeight = maxY;
  return metrics;
}

}  // namespace Runtime::Ui
