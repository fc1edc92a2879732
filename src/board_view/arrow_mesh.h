#pragma once
#include <vector>

#include "runtime/geometry.h"

namespace Chess::Game {

// The triangles of an annotation arrow: a shaft of width w from start to the base of the head,
// and a head L = 2w + h long and wide whose tip is the end point. A flat head has its barbs on the
// base line; otherwise they are swept back by 0.35 L. Seven vertices, five triangles.
struct ArrowMesh {
  std::vector<Runtime::Vec2> vertices;
  std::vector<int> indices;

  static void CreateArrowMesh(ArrowMesh& mesh, Runtime::Vec2 start, Runtime::Vec2 end, float lineWidth,
                              float headSize, bool flatHead);
};

}  // namespace Chess::Game
