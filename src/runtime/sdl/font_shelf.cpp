/*
 * Opens a font file on the first request for its size and weight, and closes them all in the
 * destructor.
 */
#include "runtime/sdl/font_shelf.h"

#include <SDL_ttf.h>

#include "platform/core/log.h"

namespace Runtime {

FontShelf::~FontShelf() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

TTF_Font* FontShelf::Font(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  const std::filesystem::path path = folder_ / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) Platform::Log("font " + path.string() + " cannot be read: " + TTF_GetError());
  // A failure is stored as null too, so it is neither tried nor logged again.
  return fonts_[key] = font;
}

}  // namespace Runtime
