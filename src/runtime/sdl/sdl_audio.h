#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/runtime/audio_players.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace Runtime {

// SDL_mixer behind the two players. When no audio device opens (a machine without sound, the dummy
// driver) both stay silent and only keep their volumes; that is logged once.
class SdlAudio {
 public:
  explicit SdlAudio(std::filesystem::path assetsFolder);
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio();

  Platform::EffectPlayer& Effects() { return effects_; }
  Platform::MusicPlayer& Music() { return music_; }
  bool HasDevice() const { return open_; }

 private:
  class EffectChannel final : public Platform::EffectPlayer {
   public:
    explicit EffectChannel(SdlAudio& audio) : audio_(audio) {}
    void PlayOnce(const std::string& clip) override;
    void SetVolume(float volume) override;
    float Volume() const override { return volume_; }

   private:
    SdlAudio& audio_;
    float volume_ = 1.0f;
  };
  class MusicChannel final : public Platform::MusicPlayer {
   public:
    explicit MusicChannel(SdlAudio& audio) : audio_(audio) {}
    void PlayLoop(const std::string& clip) override;
    void Stop() override;
    void SetVolume(float volume) override;
    float Volume() const override { return volume_; }

   private:
    SdlAudio& audio_;
    float volume_ = 1.0f;
  };

  Mix_Chunk* Chunk(const std::string& clip);

  std::filesystem::path assets_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  Mix_Music* musicClip_ = nullptr;
  EffectChannel effects_{*this};
  MusicChannel music_{*this};
};

}  // namespace Runtime
