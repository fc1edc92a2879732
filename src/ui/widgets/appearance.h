#pragma once
#include <algorithm>

#include "ui/widgets/light_palette.h"
#include "view/board_settings.h"
#include "view/colour.h"

namespace Kora::Widgets {

// How the player chose to see the screens: applied where each look's authored colours and type
// sizes are read (look_fields.h), so every screen, a new one too, follows it without a word of
// its own. The screens are built once at the start, so the game sets it then, before it builds
// any, and a change made later shows from the next start.
struct Appearance {
  bool light = false;
  // The larger text's factor for the reading sizes (captions, labels, body text), which grow up to
  // `kLargeAlready`; a size from there up (a message, a heading, a title) is large already and
  // stays, as its row has no more room. The fonts are opened at each size drawn.
  float textScale = 1.0f;
  static constexpr float kLargeAlready = 24.0f;
  LightPalette palette;

  Chess::Game::Colour Colour(Chess::Game::Colour authored) const { return light ? palette.Lighten(authored) : authored; }
  float TypeSize(float authored) const {
    return authored >= kLargeAlready ? authored : std::min(authored * textScale, kLargeAlready);
  }
  // A length authored to hold text: it grows as its text does.
  float TextRoom(float authored) const { return authored * textScale; }
};

// The larger of the two text sizes.
inline constexpr float kLargeTextScale = 1.2f;

// What the looks read from now on. The authored dark interface at the normal size until set.
void UseAppearance(Appearance appearance);
const Appearance& CurrentAppearance();

// The appearance the settings choose (the light one with the shipped table).
Appearance AppearanceFor(const Chess::Game::BoardSettings& settings);

}  // namespace Kora::Widgets
