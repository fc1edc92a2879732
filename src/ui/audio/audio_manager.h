#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/audio_players.h"
#include "platform/storage/save_file_backend.h"
#include "view/sound_player.h"

namespace Kora {

// The game's sound: effects by id through the sound-effect player, the music player, and their two
// volumes kept in the save file "Sound" ("sfx" and "music", 0..1). A first run starts both at 1
// and writes them; a key missing from the file reads 1 as well, so a partly written file never
// mutes the game.
class AudioManager final : public Chess::Game::SoundPlayer {
 public:
  struct AudioInfo {
    std::string id;
    // File under the assets folder.
    std::string clip;
  };
  enum class Audio_type { MUSIC = 0, SOUND = 1 };

  // Either player may be absent; the table maps ids to clips (authored).
  AudioManager(Platform::SaveFileBackend& saves, Platform::EffectPlayer* sfxSource, Platform::MusicPlayer* musicSource,
               std::vector<AudioInfo> sounds, std::string saveName = "Sound");
  ~AudioManager() override;
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;

  static AudioManager* Instance;

  // Every clip of the table with that id, once; nothing for an unknown id or without a player.
  void PlaySound(std::string_view id) override;
  void ChangeVolume(Audio_type type, float vol);
  void LoadSound();
  void save();

  const std::string saveName;
  Platform::EffectPlayer* const sfxSource;
  Platform::MusicPlayer* const musicSource;
  const std::vector<AudioInfo> Sounds;

 private:
  Platform::SaveFileBackend& saves_;
};

}  // namespace Kora
