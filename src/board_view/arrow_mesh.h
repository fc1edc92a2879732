#pragma once
#include <array>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/mesh_renderer.h"

namespace Chess::Game {

// The triangles of an annotation arrow: a shaft of width w from start to the base of the head,
// and a head L = 2w + h long and wide whose tip is the end point. A flat head has its barbs on the
// base line; otherwise they are swept back by 0.35 L. Seven vertices, five triangles.
struct ArrowMesh {
  std::vector<Runtime::Vec2> vertices;
  std::vector<int> indices;

  // The vertices in order around the arrow's edge, from the start along one side of the shaft,
  // over the head and back.
  static constexpr std::array<int, 7> outline{0, 2, 5, 4, 6, 3, 1};

  static void CreateArrowMesh(ArrowMesh& mesh, Runtime::Vec2 start, Runtime::Vec2 end, float lineWidth,
                              float headSize, bool flatHead);
  // The same shape with a head of its own length and width (the hint's): its tip on the end point.
  static void CreateArrowMesh(ArrowMesh& mesh, Runtime::Vec2 start, Runtime::Vec2 end, float shaftWidth,
                              float headLength, float headWidth, bool flatHead);

  // Gives the renderer this arrow with its edge anti-aliased over `edgeWidth` (a screen pixel).
  void PutInto(Runtime::MeshRenderer& renderer, float edgeWidth) const;
};

}  // namespace Chess::Game
