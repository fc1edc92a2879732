#pragma once
#include "board_view/board_look.h"
#include "runtime/scene.h"

namespace Chess::Game {

// The square object the board instantiates 64 times: a plain square sprite (coloured by the board),
// a collider covering it, a Tile, its labels and the legal-target mark. Sizes are given for the
// square's scale, so the labels keep their pixel size whatever the square size.
Runtime::SceneObject& BuildSquareTemplate(Runtime::Scene& scene, const BoardLook& look, float squareSize);

// Sorting orders, bottom to top.
namespace BoardLayers {
constexpr int squares = 0;
constexpr int labels = 1;
constexpr int marks = 2;
constexpr int pieces = 3;
constexpr int annotations = 4;
constexpr int hint = 5;
constexpr int tick = 6;
}  // namespace BoardLayers

}  // namespace Chess::Game
