/*
 * Passes text between strings and SDL's clipboard; a failed write is logged, not thrown.
 */
#include "runtime/sdl/sdl_clipboard.h"

#include <SDL.h>

#include "platform/core/log.h"

namespace Runtime {

void SdlClipboard::SetText(std::string text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Platform::Log(std::string("clipboard: ") + SDL_GetError());
}

std::string SdlClipboard::GetText() const {
  char* text = SDL_GetClipboardText();
  if (!text) return {};
  std::string copied(text);
  // SDL allocated this text, so SDL must free it, once copied.
  SDL_free(text);
  return copied;
}

}  // namespace Runtime
