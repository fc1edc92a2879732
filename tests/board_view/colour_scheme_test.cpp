// The board's colour schemes as a person with deuteranopia sees them: each colour simulated with
// the matrix of Machado, Oliveira and Fernandes (2009) for full deuteranopia, applied to linear RGB,
// then compared in CIELAB (the distance a viewer notices) and by the WCAG luminance ratio.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "board_view/board_look.h"

namespace Chess::Game {
namespace {

struct Lab {
  double l, a, b, luminance;
};

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Machado et al. 2009, deuteranomaly at severity 1.0.
constexpr double kDeuteranopia[3][3] = {
    {0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};

// `top` laid over `under` by its alpha, as the hint arrow is drawn on a square.
Colour Over(Colour top, Colour under) {
  auto mix = [&](float t, float u) { return top.a * t + (1.0f - top.a) * u; };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 1.0f};
}

Lab AsDeuteranopeSeesIt(Colour colour) {
  const double rgb[3] = {Linear(colour.r), Linear(colour.g), Linear(colour.b)};
  double seen[3];
  for (int row = 0; row < 3; ++row) {
    seen[row] = 0.0;
    for (int k = 0; k < 3; ++k) seen[row] += kDeuteranopia[row][k] * rgb[k];
    seen[row] = std::clamp(seen[row], 0.0, 1.0);
  }
  // sRGB's D65 primaries to XYZ, then CIELAB.
  const double x = 0.4124 * seen[0] + 0.3576 * seen[1] + 0.1805 * seen[2];
  const double y = 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
  const double z = 0.0193 * seen[0] + 0.1192 * seen[1] + 0.9505 * seen[2];
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
  const double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
  return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz), y};
}

double Distance(Colour one, Colour other) {
  const Lab a = AsDeuteranopeSeesIt(one), b = AsDeuteranopeSeesIt(other);
  return std::hypot(a.l - b.l, a.a - b.a, a.b - b.b);
}

double LuminanceRatio(Colour one, Colour other) {
  const double a = AsDeuteranopeSeesIt(one).luminance, b = AsDeuteranopeSeesIt(other).luminance;
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// What a scheme falls short in, one line each; empty when it reads well without red-green.
std::string Shortfalls(const BoardScheme& scheme) {
  // Light and dark squares apart in lightness alone; each mark far from both square colours.
  constexpr double kSquaresRatio = 3.0;
  constexpr double kMarkDistance = 20.0;
  std::string found;
  const SquareColours& light = scheme.squares.lightSquares;
  const SquareColours& dark = scheme.squares.darkSquares;
  if (LuminanceRatio(light.normal, dark.normal) < kSquaresRatio) found += "light and dark squares too alike\n";
  const std::array<std::pair<const char*, const SquareColours*>, 2> kinds{{{"light", &light}, {"dark", &dark}}};
  for (const auto& [kind, colours] : kinds) {
    const std::pair<const char*, Colour> marks[] = {{"selected", colours->selected},
                                                    {"move from", colours->moveFromHighlight},
                                                    {"move to", colours->moveToHighlight},
                                                    {"hint", Over(scheme.hint, colours->normal)}};
    for (const auto& [mark, colour] : marks)
      for (const Colour square : {light.normal, dark.normal})
        if (Distance(colour, square) < kMarkDistance)
          found += std::string(mark) + " on a " + kind + " square too near a square's colour\n";
  }
  return found;
}

TEST(ColourSchemes, TheColourSafeSchemeReadsWithDeuteranopia) {
  const BoardLook look = LoadBoardLook();
  EXPECT_EQ(Shortfalls(look.schemes[static_cast<int>(BoardColours::ColourSafe)]), "");
}

// The simulation sees what a person with deuteranopia misses: the green scheme's green hint arrow
// melts into its green squares.
TEST(ColourSchemes, TheSimulationFindsTheGreenHintOnGreenSquares) {
  const BoardLook look = LoadBoardLook();
  EXPECT_NE(Shortfalls(look.schemes[static_cast<int>(BoardColours::Green)]).find("hint on a dark square"),
            std::string::npos);
}

TEST(ColourSchemes, EverySchemeIsReadFromTheFileAsShipped) {
  const BoardLook read = LoadBoardLook();
  const BoardLook shipped = ShippedBoardLook();
  for (std::size_t i = 0; i < read.schemes.size(); ++i) {
    EXPECT_EQ(read.schemes[i].squares.lightSquares.normal, shipped.schemes[i].squares.lightSquares.normal) << i;
    EXPECT_EQ(read.schemes[i].squares.darkSquares.moveToHighlight, shipped.schemes[i].squares.darkSquares.moveToHighlight)
        << i;
    EXPECT_EQ(read.schemes[i].hint, shipped.schemes[i].hint) << i;
  }
}

}  // namespace
}  // namespace Chess::Game
