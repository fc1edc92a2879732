/*
 * Keeps the settings controls and the services behind them in step. A pressed choice or a moved
 * slider goes straight to the board settings or the audio manager; in the other direction,
 * ShowVolumes and ShowBoardChoices read those back into the controls when the screen starts and
 * before each showing. The screen holds no settings of its own besides the ones it was built with,
 * for comparison.
 */
#include "ui/settings/settings_screen.h"

#include "platform/core/log.h"

namespace Kora {

// The sliders, the link button, the bottom line and each choice's button are used here unchecked,
// so `parts` must come with them filled in.
SettingsScreen::SettingsScreen(Runtime::TweenManager& tweens, AudioManager& audio, Platform::UrlOpener& urls,
                               Chess::Game::BoardSettingsPort& board, Parts parts, std::string privacyPolicyURL)
    : Screen(tweens),
      privacyPolicyURL(std::move(privacyPolicyURL)),
      volumeSlider(parts.volumeSlider),
      soundSlider(parts.soundSlider),
      audio_(audio),
      urls_(urls),
      board_(board),
      boardChoices_(std::move(parts.boardChoices)),
      accent_(parts.accent),
      onAccent_(parts.onAccent),
      about_(parts.about),
      aboutColour_(parts.about->colour),
      aboutText_(std::move(parts.aboutText)),
      restartText_(std::move(parts.restartText)),
      builtIn_(parts.builtIn) {
  screenId = "settings";
  // The controls are children of the screen and go with it.
  soundSlider->onValueChanged.Add([this](float value) { OnSoundChange(value); });
  volumeSlider->onValueChanged.Add([this](float value) { OnVolumeChange(value); });
  parts.privacyPolicy->onClick.Add([this] { OnPrivacyPolicyButtonPressed(); });
  // Each handler keeps the address of an element of `boardChoices_`, so the vector must not grow,
  // shrink or be replaced after this. The loop has to run over the member, as the one in `parts`
  // has been moved from.
  for (const BoardChoice& choice : boardChoices_) choice.button->onClick.Add([this, &choice] { OnBoardChoice(choice); });
}

void SettingsScreen::OnShowing() {
  Screen::OnShowing();
  ShowVolumes();
  ShowBoardChoices();
}

// Changes one field in a copy of the current settings and hands the whole back, so the others stay
// as they are.
void SettingsScreen::OnBoardChoice(const BoardChoice& choice) {
  Chess::Game::BoardSettings settings = board_.Current();
  choice.choose(settings);
  board_.Change(settings);
  ShowBoardChoices();
}

void SettingsScreen::ShowBoardChoices() {
  const Chess::Game::BoardSettings& now = board_.Current();
  for (const BoardChoice& choice : boardChoices_) {
    const bool chosen = choice.chosen(now);
    choice.face->colour = chosen ? accent_ : choice.idleFace;
    if (choice.caption) choice.caption->colour = chosen ? onAccent_ : choice.idleInk;
  }
  // Compared with the state at building, not with the last choice: going back to the original
  // theme and text size brings the usual line back.
  const bool waiting = now.theme != builtIn_.theme || now.textSize != builtIn_.textSize;
  about_->text = waiting ? restartText_ : aboutText_;
  about_->colour = waiting ? accent_ : aboutColour_;
}

// Setting the sliders without notifying keeps a refresh from running the change handlers and
// writing the volumes again. A source that is missing leaves its slider where it was.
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
