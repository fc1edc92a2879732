#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "runtime/sdl/font_shelf.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Runtime {

// Textures of images and texts, and fonts by pixel size, made on first use. SVG images are
// rasterised at the pixel size asked for; texts are rendered white (tinted when drawn) at the
// physical pixel size. Entries not used for a while are let go by EndFrame.
class TextureCache {
 public:
  enum class TextAlign { Left, Centre, Right };

  TextureCache(SDL_Renderer* renderer, std::filesystem::path assetsFolder, std::filesystem::path fontsFolder);
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // Null, with one log line per file, when the image cannot be read.
  SDL_Texture* Image(const std::string& file, int width, int height);
  // Null for a text the font cannot render (or an empty one).
  SDL_Texture* Text(const std::string& text, int pixelSize, bool bold, TextAlign align);
  void EndFrame();
  FontShelf& Fonts() { return fonts_; }
  // Images and texts held.
  std::size_t Count() const { return images_.size() + texts_.size(); }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    long lastUsed = 0;
  };
  SDL_Texture* Remember(std::map<std::tuple<std::string, int, int>, Entry>& map,
                        const std::tuple<std::string, int, int>& key, SDL_Texture* texture);

  SDL_Renderer* renderer_;
  std::filesystem::path assets_;
  FontShelf fonts_;
  long frame_ = 0;
  std::map<std::tuple<std::string, int, int>, Entry> images_;
  // Key: text, pixel size, bold × 4 + alignment.
  std::map<std::tuple<std::string, int, int>, Entry> texts_;
  std::map<std::string, bool> failedFiles_;
};

}  // namespace Runtime
