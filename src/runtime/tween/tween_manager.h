#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/tween/ease.h"
#include "runtime/tween_stage.h"

namespace Runtime {

class TweenManager;

// What a tween drives: one property of one object. At most one tween runs per key.
struct TweenKey {
  const void* target = nullptr;
  std::string property;
};

// A tween as its creator configures it, right after creating it. Every call is ignored once the
// tween has finished or was killed, so a kept handle is harmless.
class TweenHandle {
 public:
  TweenHandle(TweenManager& manager, std::uint64_t id) : manager_(&manager), id_(id) {}

  TweenHandle& SetEase(Ease ease);
  // Waits this long before reading the start value and moving.
  TweenHandle& SetDelay(float seconds);
  // Runs on the frame time as it is, ignoring the manager's time scale (a paused game's menus).
  TweenHandle& SetUnscaledTime(bool unscaled = true);
  // Runs once, when the tween reaches its end value; never when it is killed or replaced.
  TweenHandle& OnComplete(std::function<void()> callback);
  // True from creation (delay included) until it completes or is killed.
  bool IsPlaying() const;
  // Stops where it is, without the completion callback.
  void Kill();

 private:
  TweenManager* manager_;
  std::uint64_t id_;
};

// Anything with a uniform scale, such as a scene object or a UI rectangle.
template <typename T>
concept ScalableTarget = requires(T& target, float scale) {
  { target.LocalScale() } -> std::convertible_to<float>;
  target.SetLocalScale(scale);
};
// A UI rectangle, moved relative to its anchors.
template <typename T>
concept AnchoredTarget = requires(T& target, Vec2 position) {
  { target.AnchoredPosition() } -> std::convertible_to<Vec2>;
  target.SetAnchoredPosition(position);
};
// A canvas group, whose opacity multiplies down its tree.
template <typename T>
concept FadableTarget = requires(T& target, float opacity) {
  { target.Opacity() } -> std::convertible_to<float>;
  target.SetOpacity(opacity);
};

// Moves values over time, advanced once per frame by the frame loop after the routines.
// A tween reads its start value when its delay ends, eases towards its end value and leaves exactly
// the end value when it completes. A new tween on a key that is already tweened ends the running one
// without its completion callback: a hide tween's "deactivate" must never fire after the same object
// was shown again. The setters and callbacks run inside Advance; they may create and kill tweens,
// and a tween created there first moves in the next frame.
// A target must outlive its tweens or be killed (Kill(target)) before it goes.
class TweenManager final : public TweenStage {
 public:
  TweenManager();
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  template <typename Value>
  TweenHandle To(TweenKey key, std::function<Value()> get, std::function<void(Value)> set, Value end,
                 float duration) {
    auto start = std::make_shared<Value>();
    return Add(std::move(key), duration, [get = std::move(get), start] { *start = get(); },
               [set = std::move(set), start, end](float progress) {
                 set(Interpolate(*start, end, progress));
               });
  }

  template <ScalableTarget T>
  TweenHandle ScaleTo(T& target, float end, float duration) {
    return To<float>({&target, "scale"}, [&target] { return target.LocalScale(); },
                     [&target](float scale) { target.SetLocalScale(scale); }, end, duration);
  }
  template <AnchoredTarget T>
  TweenHandle AnchoredPositionTo(T& target, Vec2 end, float duration) {
    return To<Vec2>({&target, "anchoredPosition"}, [&target] { return target.AnchoredPosition(); },
                    [&target](Vec2 position) { target.SetAnchoredPosition(position); }, end, duration);
  }
  template <FadableTarget T>
  TweenHandle OpacityTo(T& target, float end, float duration) {
    return To<float>({&target, "opacity"}, [&target] { return target.Opacity(); },
                     [&target](float opacity) { target.SetOpacity(opacity); }, end, duration);
  }

  void Advance(float deltaSeconds) override;

  // Multiplies the frame time of every tween not on unscaled time; 0 freezes them.
  void SetTimeScale(float scale) { timeScale_ = scale; }
  float TimeScale() const { return timeScale_; }

  bool IsPlaying(const void* target, std::string_view property) const;
  bool IsPlaying(const void* target) const;
  // Ends the target's tweens (one property, or all) without their completion callbacks.
  void Kill(const void* target, std::string_view property);
  void Kill(const void* target);

 private:
  friend class TweenHandle;
  struct Tween;

  // Weighted so that progress 1 gives exactly `to`.
  static float Interpolate(float from, float to, float progress) {
    return from * (1.0f - progress) + to * progress;
  }
  static Vec2 Interpolate(Vec2 from, Vec2 to, float progress) {
    return {Interpolate(from.x, to.x, progress), Interpolate(from.y, to.y, progress)};
  }
  static WorldPoint Interpolate(WorldPoint from, WorldPoint to, float progress) {
    return {Interpolate(from.x, to.x, progress), Interpolate(from.y, to.y, progress),
            Interpolate(from.z, to.z, progress)};
  }

  TweenHandle Add(TweenKey key, float duration, std::function<void()> readStart,
                  std::function<void(float)> apply);
  Tween* Find(std::uint64_t id);
  const Tween* Find(std::uint64_t id) const;
  // Moves one tween by its share of the frame; true when it reached its end.
  bool Step(Tween& tween, float deltaSeconds);

  std::vector<std::unique_ptr<Tween>> tweens_;
  std::uint64_t nextId_ = 1;
  float timeScale_ = 1.0f;
};

}  // namespace Runtime
