/*
 * Opens the settings from home and checks that the sliders, the playing volumes and the saved
 * volumes agree, and that the privacy button opens the configured address.
 */
#include "ui/home/menu_scene.h"

namespace Kora {
namespace {

class Settings : public MenuScene {
 protected:
  // A tap at a fraction of the slider's width.
  void TapSlider(const Runtime::Ui::Slider& slider, float fraction) {
    const Runtime::Ui::Rect rect = slider.Object().GetComponent<Runtime::Ui::RectTransform>()->ScreenRect();
    // For a slider at x 100 that is 200 wide, a fraction of 0.25 presses at x 150, halfway up.
    const Chess::Game::ScreenPoint at{rect.x + rect.width * fraction, rect.Centre().y};
    input.Push(Runtime::InputEvent::Down(Runtime::PointerButton::Primary, at));
    Frames(1);
    input.Push(Runtime::InputEvent::Up(Runtime::PointerButton::Primary, at));
    Frames(1);
  }
};

TEST_F(Settings, TheSlidersShowTheVolumesOfTheAudioManager) {
  effects.SetVolume(0.25f);
  music.SetVolume(0.5f);
  TapAndSettle(Child(*home, "Settings"));
  EXPECT_FLOAT_EQ(settings->soundSlider->Value(), 0.25f);
  EXPECT_FLOAT_EQ(settings->volumeSlider->Value(), 0.5f);
  // Filling in the sliders must not count as a change by the player, so the save still holds 1.0
  // for both.
  EXPECT_EQ(SavedVolumes(), std::pair(1.0f, 1.0f)) << "shown, not written back";
}

TEST_F(Settings, EachSliderSetsItsVolumeAndKeepsItInTheSoundFile) {
  TapAndSettle(Child(*home, "Settings"));
  TapSlider(*settings->soundSlider, 0.25f);
  EXPECT_NEAR(effects.Volume(), 0.25f, 0.01f);
  // Moving one slider must leave the other volume alone.
  EXPECT_FLOAT_EQ(music.Volume(), 1.0f);
  TapSlider(*settings->volumeSlider, 0.75f);
  EXPECT_NEAR(music.Volume(), 0.75f, 0.01f);
  EXPECT_NEAR(effects.Volume(), 0.25f, 0.01f);
  const auto [sfx, musicVolume] = SavedVolumes();
  EXPECT_NEAR(sfx, 0.25f, 0.01f);
  EXPECT_NEAR(musicVolume, 0.75f, 0.01f);

  // A restart reads them back.
  AudioManager restarted(saves, &effects, &music, {});
  // Moves both volumes away from the saved values, so the numbers checked below can only come from
  // LoadSound.
  effects.SetVolume(1.0f);
  music.SetVolume(1.0f);
  restarted.LoadSound();
  EXPECT_NEAR(effects.Volume(), 0.25f, 0.01f);
  EXPECT_NEAR(music.Volume(), 0.75f, 0.01f);
}

TEST_F(Settings, ThePrivacyPolicyOpensTheAuthoredAddress) {
  TapAndSettle(Child(*home, "Settings"));
  TapAndSettle(Child(*settings, "PrivacyPolicy"));
  // Two empty addresses would pass the comparison below, so the test stops here first.
  ASSERT_FALSE(settings->privacyPolicyURL.empty());
  EXPECT_EQ(settings->privacyPolicyURL, LoadSettingsLook().Setting("privacyPolicyURL"));
  EXPECT_EQ(urls.opened, std::vector<std::string>{settings->privacyPolicyURL});
}

}  // namespace
}  // namespace Kora
