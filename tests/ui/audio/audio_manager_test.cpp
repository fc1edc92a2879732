/*
 * Checks the audio manager against an in-memory save store and players that record what they are
 * told, then the table that maps sound ids to clips. The manager reads the "Sound" record and sets
 * the players' volumes while it is constructed, so a test prepares saves and volumes before
 * calling Make. Later volume changes go to the player and back into the same record.
 */
#include "ui/audio/audio_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/event.h"
#include "platform/fakes/in_memory_storage.h"
#include "platform/fakes/recording_audio.h"
#include "support/log_capture.h"
#include "support/scoped_data_folder.h"
#include "ui/audio/button_sound.h"
#include "ui/audio/sound_table_file.h"

namespace Kora {
namespace {

using Platform::StoreDictionary;

// The fakes belong to the fixture and the managers to the test body, so the players and saves
// outlive the managers that point to them.
class AudioManagerTest : public ::testing::Test {
 protected:
  std::unique_ptr<AudioManager> Make(std::vector<AudioManager::AudioInfo> sounds = {}) {
    return std::make_unique<AudioManager>(saves, &effects, &music, std::move(sounds));
  }
  Platform::Fakes::InMemorySaveBackend saves;
  Platform::Fakes::RecordingEffects effects;
  Platform::Fakes::RecordingMusic music;
};

TEST_F(AudioManagerTest, FirstRunWritesBothVolumesAtOne) {
  // Start values other than 1 show that the manager sets the volumes itself.
  effects.volume = 0.2f;
  music.volume = 0.3f;
  auto audio = Make();
  EXPECT_FLOAT_EQ(effects.volume, 1.0f);
  EXPECT_FLOAT_EQ(music.volume, 1.0f);
  EXPECT_EQ(saves.files.at("Sound"), (StoreDictionary{{"sfx", 1.0f}, {"music", 1.0f}}));
}

TEST_F(AudioManagerTest, SavedVolumesComeBackAndAMissingKeyReadsOne) {
  saves.files["Sound"] = StoreDictionary{{"sfx", 0.25f}};
  // With no "music" key saved, the result must be 1 and not the player's own 0.4.
  music.volume = 0.4f;
  auto audio = Make();
  EXPECT_FLOAT_EQ(effects.volume, 0.25f);
  EXPECT_FLOAT_EQ(music.volume, 1.0f);
}

TEST_F(AudioManagerTest, ChangingAVolumeSavesBoth) {
  auto audio = Make();
  audio->ChangeVolume(AudioManager::Audio_type::SOUND, 0.5f);
  audio->ChangeVolume(AudioManager::Audio_type::MUSIC, 0.75f);
  EXPECT_EQ(saves.files.at("Sound"), (StoreDictionary{{"sfx", 0.5f}, {"music", 0.75f}}));
  // A second manager on the same saves stands for the next start of the app.
  auto again = std::make_unique<AudioManager>(saves, &effects, &music, std::vector<AudioManager::AudioInfo>{});
  EXPECT_FLOAT_EQ(effects.volume, 0.5f);
  EXPECT_FLOAT_EQ(music.volume, 0.75f);
}

TEST_F(AudioManagerTest, PlaysEveryClipOfTheIdOnce) {
  // An id may appear more than once: "drop" plays both of its clips in table order, and an unknown
  // id plays nothing.
  auto audio = Make({{"drop", "a.wav"}, {"select", "b.wav"}, {"drop", "c.wav"}});
  audio->PlaySound("drop");
  audio->PlaySound("unknown");
  EXPECT_EQ(effects.played, (std::vector<std::string>{"a.wav", "c.wav"}));
}

TEST_F(AudioManagerTest, WithoutAnEffectPlayerNothingPlaysAndTheMusicVolumeIsStillSaved) {
  AudioManager audio(saves, nullptr, &music, {{"click", "click.wav"}});
  audio.PlaySound("click");
  // Without an effect player no "sfx" key is written.
  EXPECT_EQ(saves.files.at("Sound"), (StoreDictionary{{"music", 1.0f}}));
}

TEST_F(AudioManagerTest, ButtonClicksPlayTheirSoundThroughTheFirstManager) {
  auto audio = Make({{"click", "click.wav"}, {"piece drop", "drop.wav"}});
  // Has no sounds, so if it replaced the first manager as Instance the clicks below would play
  // nothing.
  auto later = Make();
  EXPECT_EQ(AudioManager::Instance, audio.get());
  Platform::Event<> clicked;
  Platform::Event<> other;
  // With no id given, a button plays "click".
  ButtonSound plain(clicked);
  ButtonSound special(other, "piece drop");
  clicked.Raise();
  other.Raise();
  EXPECT_EQ(effects.played, (std::vector<std::string>{"click.wav", "drop.wav"}));
}

TEST(SoundTable, ShippedFileNamesClipsUnderTheAssetsFolder) {
  LogCapture log;
  const SoundTable table = LoadSoundTable();
  // A table that fails to load is replaced by the shipped one with a log line, so an empty log
  // shows that the file itself was read.
  EXPECT_TRUE(log.Lines().empty());
  ASSERT_FALSE(table.sounds.empty());
  for (const char* id : {"click", "piece select", "piece drop", "piece incorrect"}) {
    const auto found = std::find_if(table.sounds.begin(), table.sounds.end(), [&](const auto& s) { return s.id == id; });
    ASSERT_NE(found, table.sounds.end()) << id;
    // Clip paths are relative to the folder above the one that holds the table file.
    EXPECT_TRUE(std::filesystem::exists(SoundTableAssetPath().parent_path().parent_path() / found->clip)) << found->clip;
  }
  EXPECT_EQ(table.music, "sounds/music_loop.ogg");
}

TEST(SoundTable, BrokenFileGivesTheShippedTableWithOneLogLine) {
  ScopedDataFolder folder;
  // Cut-off JSON, a sound without a clip, and an empty sound list without music.
  for (const char* text : {"{", "{\"sounds\": [{\"id\": \"click\"}], \"music\": {\"file\": \"m.ogg\"}}", "{\"sounds\": []}"}) {
    const auto file = folder.Path() / "sounds.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // table is loaded.
    std::ofstream(file) << text;
    LogCapture log;
    const SoundTable table = LoadSoundTable(file);
    EXPECT_EQ(log.Lines().size(), 1u) << text;
    EXPECT_EQ(table.sounds.size(), ShippedSoundTable().sounds.size());
  }
}

}  // namespace
}  // namespace Kora
