#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/runtime/audio_players.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace Runtime {

// SDL_mixer behind the two players. The device is opened by Open, once the first frame is on the
// screen: finding out that a machine has no sound can take half a second. Until then, and when no
// device opens (a machine without sound, the dummy driver), both players are silent and only keep
// their volumes and the music asked for; a failed open is logged once.
class SdlAudio {
 public:
  explicit SdlAudio(std::filesystem::path assetsFolder) : assets_(std::move(assetsFolder)) {}
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio();

  Platform::EffectPlayer& Effects() { return effects_; }
  Platform::MusicPlayer& Music() { return music_; }
  bool HasDevice() const { return open_; }
  void Open();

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
  bool tried_ = false;
  // The loop asked for before the device was open.
  std::string pendingMusic_;
  std::map<std::string, Mix_Chunk*> chunks_;
  Mix_Music* musicClip_ = nullptr;
  EffectChannel effects_{*this};
  MusicChannel music_{*this};
};

}  // namespace Runtime
