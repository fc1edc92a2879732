/*
 * Turns what the sprite, text, line and mesh components hold into at most one painter call each
 * per draw. Sprites, texts and meshes take their place and scale from their object at that moment;
 * a line's ends are already world points, so it ignores the object.
 */
#include <cmath>

#include "runtime/line_renderer.h"
#include "runtime/mesh_renderer.h"
#include "runtime/scene_object.h"
#include "runtime/sprite_renderer.h"
#include "runtime/text_label.h"

namespace Runtime {

void SpriteRenderer::Draw(Painter& painter) const {
  if (sprite) painter.DrawSprite(*sprite, Object().Position(), Object().WorldScale(), colour);
}

void TextLabel::Draw(Painter& painter) const {
  if (text.empty()) return;
  const float scale = Object().WorldScale();
  TextStyle scaled = style;
  scaled.size *= scale;
  painter.DrawText(text, scaled, Object().Position(), {box.x * scale, box.y * scale}, alignment, inset * scale);
}

void LineRenderer::Draw(Painter& painter) const {
  const float dx = end.x - start.x;
  const float dy = end.y - start.y;
  const float length = std::hypot(dx, dy);
  // Coinciding ends give no direction, and the division below needs a length above zero.
  if (length <= 0.0f) return;
  // Half the width along the line's normal: from (0, 0) to (4, 0) with width 1 it is (0, 0.5),
  // which puts the corners at y 0.5 and -0.5.
  const float nx = -dy / length * width * 0.5f;
  const float ny = dx / length * width * 0.5f;
  const Vec2 corners[] = {{start.x + nx, start.y + ny}, {end.x + nx, end.y + ny}, {end.x - nx, end.y - ny},
                          {start.x - nx, start.y - ny}};
  const int indices[] = {0, 1, 2, 0, 2, 3};
  painter.DrawTriangles(corners, indices, colour, {});
}

void MeshRenderer::Draw(Painter& painter) const {
  const WorldPoint origin = Object().Position();
  const float scale = Object().WorldScale();
  std::vector<Vec2> world;
  world.reserve(vertices.size());
  for (const Vec2 vertex : vertices) world.push_back({origin.x + vertex.x * scale, origin.y + vertex.y * scale});
  painter.DrawTriangles(world, indices, colour, coverage);
}

}  // namespace Runtime
