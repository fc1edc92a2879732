/*
 * Turns painter calls into stored records and back. Both recorders append to one vector, so world
 * and canvas calls keep the order they were made in, and each record owns copies of its text and
 * arrays. Replay walks that vector once and hands each record to the painter of its kind.
 */
#include "runtime/canvas/draw_list.h"

namespace Runtime::Ui {

void DrawList::WorldRecorder::DrawSprite(const Runtime::Sprite& sprite, WorldPoint centre, float scale, Colour tint) {
  calls_.emplace_back(SpriteCall{sprite, centre, scale, tint});
}

// The view is copied into a string because the record outlives this call, while the characters
// behind the view may not.
void DrawList::WorldRecorder::DrawText(std::string_view text, const TextStyle& style, WorldPoint boxCentre,
                                       Vec2 boxSize, Alignment alignment, float inset) {
  calls_.emplace_back(WorldTextCall{std::string(text), style, boxCentre, boxSize, alignment, inset});
}

// The arrays are copied, so the caller may reuse its buffers at once. An empty coverage is kept
// empty and replayed as an empty span.
void DrawList::WorldRecorder::DrawTriangles(std::span<const Vec2> vertices, std::span<const int> indices, Colour colour,
                                            std::span<const float> coverage) {
  calls_.emplace_back(TrianglesCall{{vertices.begin(), vertices.end()},
                                    {indices.begin(), indices.end()},
                                    colour,
                                    {coverage.begin(), coverage.end()}});
}

void DrawList::UiRecorder::FillRect(const Rect& rect, float cornerRadius, float rotation, Colour colour) {
  calls_.emplace_back(FillCall{rect, cornerRadius, rotation, colour});
}

void DrawList::UiRecorder::DrawShadow(const Rect& rect, float cornerRadius, float blur, Colour colour) {
  calls_.emplace_back(ShadowCall{rect, cornerRadius, blur, colour});
}

void DrawList::UiRecorder::DrawImage(const std::string& file, const Rect& rect, float rotation, Colour tint,
                                     float zoom) {
  calls_.emplace_back(ImageCall{file, rect, rotation, tint, zoom});
}

void DrawList::UiRecorder::DrawText(std::string_view text, const UiTextStyle& style, const Rect& box,
                                    Alignment alignment, bool wrap) {
  calls_.emplace_back(TextCall{std::string(text), style, box, alignment, wrap});
}

// A null clip is recorded too: without it, the clip set before would still hold for the calls
// replayed after it.
void DrawList::UiRecorder::SetClip(const std::optional<Rect>& clip) { calls_.emplace_back(ClipCall{clip}); }

// Neither painter may be this list's own World() or Ui(), which would append to the vector while
// the loop reads it. The list stays unchanged, so it can be replayed again.
void DrawList::Replay(Painter& world, UiPainter& ui) const {
  for (const Call& call : calls_) {
    std::visit(
        [&](const auto& c) {
          using C = std::decay_t<decltype(c)>;
          // The lambda is instantiated once per record type, and `if constexpr` discards the calls
          // that name fields this type lacks.
          if constexpr (std::is_same_v<C, SpriteCall>) world.DrawSprite(c.sprite, c.centre, c.scale, c.tint);
          if constexpr (std::is_same_v<C, WorldTextCall>)
            world.DrawText(c.text, c.style, c.boxCentre, c.boxSize, c.alignment, c.inset);
          if constexpr (std::is_same_v<C, TrianglesCall>) world.DrawTriangles(c.vertices, c.indices, c.colour, c.coverage);
          if constexpr (std::is_same_v<C, FillCall>) ui.FillRect(c.rect, c.cornerRadius, c.rotation, c.colour);
          if constexpr (std::is_same_v<C, ShadowCall>) ui.DrawShadow(c.rect, c.cornerRadius, c.blur, c.colour);
          if constexpr (std::is_same_v<C, ImageCall>) ui.DrawImage(c.file, c.rect, c.rotation, c.tint, c.zoom);
          if constexpr (std::is_same_v<C, TextCall>) ui.DrawText(c.text, c.style, c.box, c.alignment, c.wrap);
          if constexpr (std::is_same_v<C, ClipCall>) ui.SetClip(c.clip);
        },
        call);
  }
}

}  // namespace Runtime::Ui
