/*
 * Keeps audio calls as values without making a sound: effects pile up in call order, while music
 * holds a single clip name that the next PlayLoop overwrites.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/runtime/audio_players.h"

namespace Platform::Fakes {

// Remembers what was played and at which volume.
class RecordingEffects final : public EffectPlayer {
 public:
  void PlayOnce(const std::string& clip) override { played.push_back(clip); }
  void SetVolume(float value) override { volume = value; }
  float Volume() const override { return volume; }

  std::vector<std::string> played;
  float volume = 1.0f;
};

class RecordingMusic final : public MusicPlayer {
 public:
  void PlayLoop(const std::string& clip) override { playing = clip; }
  // An empty name stands for no music, which is also the starting state.
  void Stop() override { playing.clear(); }
  void SetVolume(float value) override { volume = value; }
  float Volume() const override { return volume; }

  std::string playing;
  float volume = 1.0f;
};

}  // namespace Platform::Fakes
