#pragma once
#include <filesystem>
#include <map>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace Runtime {

// The bundled fonts, regular and bold, opened once at each pixel size asked for and kept open. The
// textures of texts and the canvas's fitting of lines to their boxes use the same fonts, so a
// glyph is loaded once for both.
class FontShelf {
 public:
  explicit FontShelf(std::filesystem::path folder) : folder_(std::move(folder)) {}
  FontShelf(const FontShelf&) = delete;
  FontShelf& operator=(const FontShelf&) = delete;
  ~FontShelf();

  // Null, with one log line, when the font cannot be read.
  TTF_Font* Font(int pixelSize, bool bold);

 private:
  std::filesystem::path folder_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace Runtime
