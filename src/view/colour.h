#pragma once

namespace Chess::Game {

// Straight (not premultiplied) RGBA, each channel 0..1, as the UI toolkit takes it.
struct Colour {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  static constexpr Colour White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  friend constexpr bool operator==(Colour, Colour) = default;
};

}  // namespace Chess::Game
