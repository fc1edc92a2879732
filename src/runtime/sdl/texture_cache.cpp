/*
 * Keeps images and texts as textures, so that a draw repeated frame after frame is rasterised
 * once. Image and Text look up a key, stamp a hit with the current frame, and on a miss make the
 * texture and store it through Remember. EndFrame advances the frame count and destroys what has
 * gone unused too long. The cache owns the textures: a caller's pointer may be invalid after a
 * later EndFrame.
 */
#include "runtime/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/core/log.h"

namespace Runtime {
namespace {

// Unused for this many frames (about five seconds at 60 frames a second), a texture is let go.
constexpr long kFramesKept = 300;

bool IsSvg(const std::string& file) { return file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0; }

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path assetsFolder, std::filesystem::path fontsFolder)
    : renderer_(renderer), assets_(std::move(assetsFolder)), fonts_(std::move(fontsFolder)) {}

TextureCache::~TextureCache() {
  // Textures belong to the renderer, so the cache must be destroyed while the renderer still
  // exists.
  for (auto& [key, entry] : images_) SDL_DestroyTexture(entry.texture);
  for (auto& [key, entry] : texts_) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* TextureCache::Remember(std::map<std::tuple<std::string, int, int>, Entry>& map,
                                    const std::tuple<std::string, int, int>& key, SDL_Texture* texture) {
  // Without this, the alpha set by tinting would have no effect on an image that has no alpha
  // channel of its own.
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  map[key] = Entry{texture, frame_};
  return texture;
}

SDL_Texture* TextureCache::Image(const std::string& file, int width, int height) {
  const bool svg = IsSvg(file);
  // A bitmap is loaded once at its own size; an SVG once per pixel size.
  const auto key = svg ? std::make_tuple(file, width, height) : std::make_tuple(file, 0, 0);
  if (auto found = images_.find(key); found != images_.end()) {
    found->second.lastUsed = frame_;
    return found->second.texture;
  }
  // Failures go by name without size, so a broken SVG is not read and logged again at each new
  // size.
  if (failedFiles_.contains(file)) return nullptr;
  const std::filesystem::path path = assets_ / file;
  SDL_Surface* surface = nullptr;
  if (svg) {
    if (SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb")) {
      surface = IMG_LoadSizedSVG_RW(source, width, height);
      // The SVG loader leaves the source open.
      SDL_RWclose(source);
    }
  } else {
    surface = IMG_Load(path.c_str());
  }
  if (!surface) {
    Platform::Log("image " + path.string() + " cannot be read: " + IMG_GetError());
    failedFiles_[file] = true;
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  return Remember(images_, key, texture);
}

SDL_Texture* TextureCache::Text(const std::string& text, int pixelSize, bool bold, TextAlign align) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  // Bold and alignment share one number: an alignment of 2 gives 2 in regular and 6 in bold.
  // Alignment values must stay below 4 to remain distinct.
  const auto key = std::make_tuple(text, pixelSize, (bold ? 4 : 0) + static_cast<int>(align));
  if (auto found = texts_.find(key); found != texts_.end()) {
    found->second.lastUsed = frame_;
    return found->second.texture;
  }
  TTF_Font* font = fonts_.Font(pixelSize, bold);
  if (!font) return nullptr;
  // The alignment is a state of the shared font, so it is set before each rendering.
  TTF_SetFontWrappedAlign(font, align == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                : align == TextAlign::Centre ? TTF_WRAPPED_ALIGN_CENTER
                                                             : TTF_WRAPPED_ALIGN_RIGHT);
  // Wrap length 0: lines break only at line breaks. A single line skips the wrapping pass.
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = text.find('\n') == std::string::npos
                             ? TTF_RenderUTF8_Blended(font, text.c_str(), white)
                             : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0);
  // A null is kept too, so a text that cannot be rendered is not tried again on each frame that
  // asks for it.
  if (!surface) return Remember(texts_, key, nullptr);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  return Remember(texts_, key, texture);
}

void TextureCache::EndFrame() {
  ++frame_;
  auto sweep = [this](auto& map) {
    std::erase_if(map, [this](auto& item) {
      // A texture last used in frame 10 is kept up to frame 310 and destroyed when the count
      // reaches 311.
      if (frame_ - item.second.lastUsed <= kFramesKept) return false;
      if (item.second.texture) SDL_DestroyTexture(item.second.texture);
      return true;
    });
  };
  sweep(images_);
  sweep(texts_);
}

}  // namespace Runtime
