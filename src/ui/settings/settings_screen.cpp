#include "ui/settings/settings_screen.h"

#include "platform/core/log.h"

namespace Kora {

SettingsScreen::SettingsScreen(Runtime::TweenManager& tweens, AudioManager& audio, Platform::UrlOpener& urls,
                               Parts parts, std::string privacyPolicyURL)
    : Screen(tweens),
      privacyPolicyURL(std::move(privacyPolicyURL)),
      volumeSlider(parts.volumeSlider),
      soundSlider(parts.soundSlider),
      audio_(audio),
      urls_(urls) {
  screenId = "settings";
  // The controls are children of the screen and go with it.
  soundSlider->onValueChanged.Add([this](float value) { OnSoundChange(value); });
  volumeSlider->onValueChanged.Add([this](float value) { OnVolumeChange(value); });
  parts.privacyPolicy->onClick.Add([this] { OnPrivacyPolicyButtonPressed(); });
}

void SettingsScreen::OnShowing() {
  Screen::OnShowing();
  ShowVolumes();
}

void SettingsScreen::ShowVolumes() {
  if (audio_.sfxSource) soundSlider->SetValueWithoutNotify(audio_.sfxSource->Volume());
  if (audio_.musicSource) volumeSlider->SetValueWithoutNotify(audio_.musicSource->Volume());
}

void SettingsScreen::OnSoundChange(float value) { audio_.ChangeVolume(AudioManager::Audio_type::SOUND, value); }

// The music slider sets the music volume: a slider that moves and changes nothing would be broken.
void SettingsScreen::OnVolumeChange(float value) { audio_.ChangeVolume(AudioManager::Audio_type::MUSIC, value); }

void SettingsScreen::OnPrivacyPolicyButtonPressed() {
  if (!urls_.Open(privacyPolicyURL)) Platform::Log("Settings: the privacy policy \"" + privacyPolicyURL + "\" did not open");
}

}  // namespace Kora
