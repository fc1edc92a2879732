#include "runtime/tween/tween_manager.h"

#include <algorithm>
#include <utility>

namespace Runtime {
namespace {

// Frame times summed in floats fall a hair short of the durations they add up to (sixty frames of
// 1/60 s sum to less than 1 s); without this slack such a tween would end one frame late.
constexpr float kSummingSlack = 1e-4f;

}  // namespace

struct TweenManager::Tween {
  std::uint64_t id = 0;
  TweenKey key;
  float duration = 0.0f;
  std::function<void()> readStart;
  std::function<void(float)> apply;
  Ease ease = Ease::Linear;
  float delay = 0.0f;
  bool unscaledTime = false;
  std::function<void()> onComplete;
  float waited = 0.0f;
  float elapsed = 0.0f;
  bool started = false;
  // Killed, replaced and completed tweens stay in the list, dead, until the end of the next Advance,
  // so setters and callbacks may change the list while it is walked.
  bool alive = true;
};

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto* tween = manager_->Find(id_)) tween->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto* tween = manager_->Find(id_)) tween->delay = seconds;
  return *this;
}

TweenHandle& TweenHandle::SetUnscaledTime(bool unscaled) {
  if (auto* tween = manager_->Find(id_)) tween->unscaledTime = unscaled;
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (auto* tween = manager_->Find(id_)) tween->onComplete = std::move(callback);
  return *this;
}

bool TweenHandle::IsPlaying() const { return manager_->Find(id_) != nullptr; }

void TweenHandle::Kill() {
  if (auto* tween = manager_->Find(id_)) tween->alive = false;
}

TweenHandle TweenManager::Add(TweenKey key, float duration, std::function<void()> readStart,
                              std::function<void(float)> apply) {
  Kill(key.target, key.property);
  const std::uint64_t id = nextId_++;
  auto tween = std::make_unique<Tween>();
  tween->id = id;
  tween->key = std::move(key);
  tween->duration = duration;
  tween->readStart = std::move(readStart);
  tween->apply = std::move(apply);
  tweens_.push_back(std::move(tween));
  return TweenHandle(*this, id);
}

void TweenManager::Advance(float deltaSeconds) {
  // Tweens created by a setter or a callback below wait for the next frame.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween& tween = *tweens_[i];
    if (!tween.alive) continue;
    const bool finished = Step(tween, tween.unscaledTime ? deltaSeconds : deltaSeconds * timeScale_);
    // The setter may have replaced its own tween.
    if (!finished || !tween.alive) continue;
    tween.alive = false;
    if (auto callback = std::move(tween.onComplete)) callback();
  }
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& tween) { return !tween->alive; });
}

bool TweenManager::Step(Tween& tween, float deltaSeconds) {
  if (!tween.started) {
    tween.waited += deltaSeconds;
    if (tween.waited < tween.delay - kSummingSlack) return false;
    // The part of the frame after the delay already counts as running time.
    deltaSeconds = std::max(0.0f, tween.waited - tween.delay);
    tween.readStart();
    tween.started = true;
  }
  tween.elapsed += deltaSeconds;
  if (tween.elapsed >= tween.duration - kSummingSlack) {
    tween.apply(1.0f);
    return true;
  }
  tween.apply(Evaluate(tween.ease, tween.elapsed / tween.duration));
  return false;
}

bool TweenManager::IsPlaying(const void* target, std::string_view property) const {
  return std::ranges::any_of(tweens_, [&](const std::unique_ptr<Tween>& tween) {
    return tween->alive && tween->key.target == target && tween->key.property == property;
  });
}

bool TweenManager::IsPlaying(const void* target) const {
  return std::ranges::any_of(tweens_, [&](const std::unique_ptr<Tween>& tween) {
    return tween->alive && tween->key.target == target;
  });
}

void TweenManager::Kill(const void* target, std::string_view property) {
  for (auto& tween : tweens_) {
    if (tween->key.target == target && tween->key.property == property) tween->alive = false;
  }
}

void TweenManager::Kill(const void* target) {
  for (auto& tween : tweens_) {
    if (tween->key.target == target) tween->alive = false;
  }
}

TweenManager::Tween* TweenManager::Find(std::uint64_t id) {
  return const_cast<Tween*>(std::as_const(*this).Find(id));
}

const TweenManager::Tween* TweenManager::Find(std::uint64_t id) const {
  const auto found = std::ranges::find_if(
      tweens_, [id](const std::unique_ptr<Tween>& tween) { return tween->alive && tween->id == id; });
  return found == tweens_.end() ? nullptr : found->get();
}

}  // namespace Runtime
