#pragma once
#include <string>

#include "platform/device/url_opener.h"
#include "runtime/canvas/button.h"
#include "runtime/canvas/slider.h"
#include "ui/audio/audio_manager.h"
#include "ui/screens/screen.h"

namespace Kora {

// The settings: the sound-effect and the music volume, each kept in the audio manager's save file
// as it changes, and the privacy-policy page.
class SettingsScreen final : public Screen {
 public:
  struct Parts {
    Runtime::Ui::Slider* soundSlider = nullptr;
    Runtime::Ui::Slider* volumeSlider = nullptr;
    Runtime::Ui::Button* privacyPolicy = nullptr;
  };

  SettingsScreen(Runtime::TweenManager& tweens, AudioManager& audio, Platform::UrlOpener& urls, Parts parts,
                 std::string privacyPolicyURL);

  const std::string privacyPolicyURL;
  Runtime::Ui::Slider* const volumeSlider;
  Runtime::Ui::Slider* const soundSlider;

  void Start() override { ShowVolumes(); }
  // The volumes may have changed elsewhere (the home screen's sound button) since the last visit.
  void OnShowing() override;

  void OnSoundChange(float value);
  void OnVolumeChange(float value);
  void OnPrivacyPolicyButtonPressed();

 private:
  void ShowVolumes();

  AudioManager& audio_;
  Platform::UrlOpener& urls_;
};

}  // namespace Kora
