#pragma once
#include "board_view/board_look.h"
#include "runtime/scene.h"

namespace Chess::Game {

// The square object the board instantiates 64 times: a plain square sprite (coloured by the board),
// a collider covering it, a Tile, its labels, the legal-target mark and the glow shown under a king
// in check. Sizes are given for the
// square's scale, so the labels keep their pixel size whatever the square size.
Runtime::SceneObject& BuildSquareTemplate(Runtime::Scene& scene, const BoardLook& look, float squareSize);

// Sorting orders, bottom to top.
namespace BoardLayers {
constexpr int squares = 0;
constexpr int checkGlow = 1;
constexpr int labels = 2;
constexpr int marks = 3;
constexpr int pieces = 4;
constexpr int annotations = 5;
constexpr int hint = 6;
constexpr int tick = 7;
}  // namespace BoardLayers

}  // namespace Chess::Game
