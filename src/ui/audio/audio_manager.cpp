/*
 * Plays effects by id and keeps the effect and music volumes in a save file. Construction loads
 * the stored volumes into the players, and each ChangeVolume sets one player and then writes the
 * file again. The players themselves hold the current volumes, so save reads them back from there
 * instead of keeping copies here.
 */
#include "ui/audio/audio_manager.h"

#include "platform/storage/save_store.h"

namespace Kora {
namespace {

constexpr const char* sfxKey = "sfx";
constexpr const char* musicKey = "music";
constexpr float fullVolume = 1.0f;

}  // namespace

AudioManager* AudioManager::Instance = nullptr;

AudioManager::AudioManager(Platform::SaveFileBackend& saves, Platform::EffectPlayer* sfxSource,
                           Platform::MusicPlayer* musicSource, std::vector<AudioInfo> sounds, std::string saveName)
    : saveName(std::move(saveName)), sfxSource(sfxSource), musicSource(musicSource), Sounds(std::move(sounds)), saves_(saves) {
  // The first manager alive stays the shared one. A later one still works for whoever holds it,
  // and its destructor leaves the pointer alone.
  if (Instance == nullptr) Instance = this;
  // Runs in the body because it needs the name, the players and the backend already set.
  LoadSound();
}

AudioManager::~AudioManager() {
  if (Instance == this) Instance = nullptr;
}

void AudioManager::PlaySound(std::string_view id) {
  if (!sfxSource) return;
  for (const AudioInfo& info : Sounds)
    if (info.id == id) sfxSource->PlayOnce(info.clip);
}

void AudioManager::ChangeVolume(Audio_type type, float vol) {
  if (type == Audio_type::SOUND && sfxSource) sfxSource->SetVolume(vol);
  if (type == Audio_type::MUSIC && musicSource) musicSource->SetVolume(vol);
  save();
}

void AudioManager::LoadSound() {
  Platform::SaveStore file(saveName, saves_);
  if (!file.Load()) {
    if (sfxSource) sfxSource->SetVolume(fullVolume);
    if (musicSource) musicSource->SetVolume(fullVolume);
    save();
    return;
  }
  if (sfxSource) sfxSource->SetVolume(file.GetFloat(sfxKey, fullVolume));
  if (musicSource) musicSource->SetVolume(file.GetFloat(musicKey, fullVolume));
  file.Dispose();
}

void AudioManager::save() {
  Platform::SaveStore file(saveName, saves_);
  if (sfxSource) file.Add(sfxKey, sfxSource->Volume());
  if (musicSource) file.Add(musicKey, musicSource->Volume());
  file.Save();
}

}  // namespace Kora
