/* The floor the game's figures are read against: a bare SDL2 program that opens a window (or,
 * headless, the game's off-screen surface and software renderer), then each frame polls its events,
 * draws 64 squares and a text and presents, paced as the game's fixed step of 1/60 s.
 * Usage: floor [--headless] [--frames N]   (default 120 frames, in a window) */
#include <SDL.h>
#include <SDL_ttf.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { kWidth = 540, kHeight = 960, kSquare = 60 };

static int Fail(const char* what) {
  fprintf(stderr, "floor: %s: %s\n", what, SDL_GetError());
  return 1;
}

int main(int argc, char** argv) {
  int headless = 0;
  int frames = 120;
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "--headless") == 0) headless = 1;
    else if (strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = atoi(argv[++i]);
    else return fprintf(stderr, "usage: floor [--headless] [--frames N]\n"), 2;
  }
  if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  // As the game: the software renderer presents through the window system's framebuffer, not an
  // OpenGL stand-in.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("SDL_Init");
  if (TTF_Init() != 0) return Fail("TTF_Init");

  SDL_Window* window = NULL;
  SDL_Surface* target = NULL;
  SDL_Renderer* renderer;
  if (headless) {
    target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = target ? SDL_CreateSoftwareRenderer(target) : NULL;
  } else {
    window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : NULL;
  }
  if (!renderer) return Fail("renderer");

  TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 32);
  if (!font) return Fail("font");
  const SDL_Color ink = {240, 240, 240, 255};
  SDL_Surface* words = TTF_RenderUTF8_Blended(font, "Mate in 2", ink);
  SDL_Texture* text = words ? SDL_CreateTextureFromSurface(renderer, words) : NULL;
  if (!text) return Fail("text");
  const SDL_Rect textAt = {(kWidth - words->w) / 2, 100, words->w, words->h};

  const Uint64 step = SDL_GetPerformanceFrequency() / 60;
  Uint64 next = SDL_GetPerformanceCounter();
  for (int frame = 0; frame < frames; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) frame = frames;
    }
    SDL_SetRenderDrawColor(renderer, 30, 30, 40, 255);
    SDL_RenderClear(renderer);
    for (int square = 0; square < 64; ++square) {
      const SDL_Rect at = {(square % 8) * kSquare + 30, (square / 8) * kSquare + 240, kSquare, kSquare};
      const int light = (square % 8 + square / 8) % 2 == 0;
      SDL_SetRenderDrawColor(renderer, light ? 238 : 118, light ? 238 : 150, light ? 210 : 86, 255);
      SDL_RenderFillRect(renderer, &at);
    }
    SDL_RenderCopy(renderer, text, NULL, &textAt);
    SDL_RenderPresent(renderer);
    next += step;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (next > now) SDL_Delay((Uint32)((next - now) * 1000 / SDL_GetPerformanceFrequency()));
  }

  SDL_DestroyTexture(text);
  SDL_FreeSurface(words);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  if (target) SDL_FreeSurface(target);
  if (window) SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
