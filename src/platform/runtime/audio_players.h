#pragma once
#include <string>

namespace Platform {

// The sound-effect player: each clip plays once, over whatever already plays. Clips are WAV or OGG
// files named relative to the assets folder. Volume 0..1.
class EffectPlayer {
 public:
  virtual ~EffectPlayer() = default;
  virtual void PlayOnce(const std::string& clip) = 0;
  virtual void SetVolume(float volume) = 0;
  virtual float Volume() const = 0;
};

// The music player: one clip at a time, looped. Volume 0..1.
class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;
  virtual void PlayLoop(const std::string& clip) = 0;
  virtual void Stop() = 0;
  virtual void SetVolume(float volume) = 0;
  virtual float Volume() const = 0;
};

}  // namespace Platform
