/*
 * Plays sound effects and one looping music clip through SDL_mixer, staying silent when audio
 * cannot be opened. Open makes a single attempt; before it, effects are dropped, but the latest
 * music request is kept and started on success.
 */
#include "runtime/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/log.h"

namespace Runtime {
namespace {

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

void SdlAudio::Open() {
  if (tried_) return;
  // Set before the attempt, so a failure is not retried and PlayLoop stops storing requests.
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Platform::Log(std::string("no audio, the game runs silently: ") + SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Platform::Log(std::string("no audio device, the game runs silently: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(16);
  open_ = true;
  // The exchange hands over a separate string: PlayLoop calls Stop, which clears pendingMusic_ and
  // would otherwise wipe the name before loading.
  if (!pendingMusic_.empty()) music_.PlayLoop(std::exchange(pendingMusic_, {}));
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Playback stops first, and clips are freed before the mixer closes.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (musicClip_) Mix_FreeMusic(musicClip_);
  for (auto& [clip, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const std::string& clip) {
  if (auto found = chunks_.find(clip); found != chunks_.end()) return found->second;
  Mix_Chunk* chunk = Mix_LoadWAV((assets_ / clip).c_str());
  if (!chunk) Platform::Log("sound " + clip + " cannot be read: " + Mix_GetError());
  // A failed load is stored as null too, so it is logged once and not tried again.
  chunks_[clip] = chunk;
  return chunk;
}

void SdlAudio::EffectChannel::PlayOnce(const std::string& clip) {
  if (!audio_.open_) return;
  if (Mix_Chunk* chunk = audio_.Chunk(clip)) {
    Mix_VolumeChunk(chunk, MixVolume(volume_));
    // Channel -1 picks a free channel; with all 16 busy the sound is not played.
    Mix_PlayChannel(-1, chunk, 0);
  }
}

void SdlAudio::EffectChannel::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void SdlAudio::MusicChannel::PlayLoop(const std::string& clip) {
  if (!audio_.open_) {
    if (!audio_.tried_) audio_.pendingMusic_ = clip;
    return;
  }
  // Frees the previous clip before its pointer is overwritten, so asking for the same clip
  // restarts it.
  Stop();
  audio_.musicClip_ = Mix_LoadMUS((audio_.assets_ / clip).c_str());
  if (!audio_.musicClip_) {
    Platform::Log("music " + clip + " cannot be read: " + Mix_GetError());
    return;
  }
  Mix_VolumeMusic(MixVolume(volume_));
  Mix_PlayMusic(audio_.musicClip_, -1);
}

void SdlAudio::MusicChannel::Stop() {
  // Cleared even while audio is closed, so music stopped before Open does not start later.
  audio_.pendingMusic_.clear();
  if (!audio_.open_ || !audio_.musicClip_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(audio_.musicClip_);
  audio_.musicClip_ = nullptr;
}

void SdlAudio::MusicChannel::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (audio_.open_) Mix_VolumeMusic(MixVolume(volume_));
}

}  // namespace Runtime
