/*
 * Keeps drawing calls as data that can be compared and drawn later. Code draws through World() and
 * Ui(), whose recorders write into the list's one vector; the result can be compared with another
 * list and replayed on real painters. Clear comes before a fresh recording, since the recorders
 * only append.
 */
#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/canvas/ui_painter.h"
#include "runtime/painter.h"

namespace Runtime::Ui {

// The calls one layer of a frame makes to the world's and the canvas's painters, kept: two frames
// that make the same calls draw the same pixels, so a layer that makes the calls it made last frame
// need not be drawn again. Record through World() and Ui(); Replay makes the calls on real painters.
class DrawList {
 public:
  DrawList() = default;
  // The recorders hold references to calls_, so a memberwise copy would write into the list it was
  // copied from.
  DrawList(const DrawList&) = delete;
  DrawList& operator=(const DrawList&) = delete;
  // Moves the calls alone: world_ and ui_ are built by their own initialisers on this list's
  // calls_, not on the vector of `other`.
  DrawList(DrawList&& other) noexcept : calls_(std::move(other.calls_)) {}
  // The recorders stay bound to this list's calls_, so references taken earlier from World() and
  // Ui() remain valid and append after the calls taken over.
  DrawList& operator=(DrawList&& other) noexcept {
    calls_ = std::move(other.calls_);
    return *this;
  }

  Painter& World() { return world_; }
  UiPainter& Ui() { return ui_; }

  void Replay(Painter& world, UiPainter& ui) const;
  // The vector keeps its capacity, so recording as many calls again needs no new storage for the
  // records themselves.
  void Clear() { calls_.clear(); }
  bool Empty() const { return calls_.empty(); }
  // Order counts: the lists must match in length and, place by place, in the kind of call and its
  // fields. Plain floats are compared exactly, so a scale of 1.0 against 1.001 makes two lists
  // differ.
  friend bool operator==(const DrawList& a, const DrawList& b) { return a.calls_ == b.calls_; }

 private:
  struct SpriteCall {
    Runtime::Sprite sprite;
    WorldPoint centre;
    float scale;
    Colour tint;
    friend bool operator==(const SpriteCall&, const SpriteCall&) = default;
  };
  struct WorldTextCall {
    std::string text;
    TextStyle style;
    WorldPoint boxCentre;
    Vec2 boxSize;
    Alignment alignment;
    float inset;
    friend bool operator==(const WorldTextCall&, const WorldTextCall&) = default;
  };
  struct TrianglesCall {
    std::vector<Vec2> vertices;
    std::vector<int> indices;
    Colour colour;
    std::vector<float> coverage;
    friend bool operator==(const TrianglesCall&, const TrianglesCall&) = default;
  };
  struct FillCall {
    Rect rect;
    float cornerRadius;
    float rotation;
    Colour colour;
    friend bool operator==(const FillCall&, const FillCall&) = default;
  };
  struct ShadowCall {
    Rect rect;
    float cornerRadius;
    float blur;
    Colour colour;
    friend bool operator==(const ShadowCall&, const ShadowCall&) = default;
  };
  // Holds the file's name, not its pixels: an image whose content changed under the same name
  // still compares equal.
  struct ImageCall {
    std::string file;
    Rect rect;
    float rotation;
    Colour tint;
    float zoom;
    friend bool operator==(const ImageCall&, const ImageCall&) = default;
  };
  struct TextCall {
    std::string text;
    UiTextStyle style;
    Rect box;
    Alignment alignment;
    bool wrap;
    friend bool operator==(const TextCall&, const TextCall&) = default;
  };
  struct ClipCall {
    std::optional<Rect> clip;
    friend bool operator==(const ClipCall&, const ClipCall&) = default;
  };
  using Call = std::variant<SpriteCall, WorldTextCall, TrianglesCall, FillCall, ShadowCall, ImageCall, TextCall, ClipCall>;

  class WorldRecorder final : public Painter {
   public:
    explicit WorldRecorder(std::vector<Call>& calls) : calls_(calls) {}
    void DrawSprite(const Runtime::Sprite& sprite, WorldPoint centre, float scale, Colour tint) override;
    void DrawText(std::string_view text, const TextStyle& style, WorldPoint boxCentre, Vec2 boxSize,
                  Alignment alignment, float inset) override;
    void DrawTriangles(std::span<const Vec2> vertices, std::span<const int> indices, Colour colour,
                       std::span<const float> coverage) override;

   private:
    // The vector of the owning list, shared with the other recorder; a reference to this recorder
    // must not be used after the list is gone.
    std::vector<Call>& calls_;
  };
  class UiRecorder final : public UiPainter {
   public:
    explicit UiRecorder(std::vector<Call>& calls) : calls_(calls) {}
    void FillRect(const Rect& rect, float cornerRadius, float rotation, Colour colour) override;
    void DrawShadow(const Rect& rect, float cornerRadius, float blur, Colour colour) override;
    void DrawImage(const std::string& file, const Rect& rect, float rotation, Colour tint, float zoom) override;
    void DrawText(std::string_view text, const UiTextStyle& style, const Rect& box, Alignment alignment,
                  bool wrap) override;
    void SetClip(const std::optional<Rect>& clip) override;

   private:
    std::vector<Call>& calls_;
  };

  // The single store behind both recorders, which is what keeps world and canvas calls in one
  // sequence.
  std::vector<Call> calls_;
  WorldRecorder world_{calls_};
  UiRecorder ui_{calls_};
};

}  // namespace Runtime::Ui
