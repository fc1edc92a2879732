#pragma once
#include <string>
#include <vector>

#include "platform/device/url_opener.h"
#include "runtime/canvas/button.h"
#include "runtime/canvas/slider.h"
#include "ui/audio/audio_manager.h"
#include "ui/screens/screen.h"
#include "ui/settings/board_choice.h"

namespace Kora {

// The settings: the player's board (colours, pieces, coordinates, animation, turned by hand) and
// the interface around it (light or dark, the text size), kept in the preferences; the sound-effect and the music volume, each kept in the audio manager's save
// file as it changes; and the privacy-policy page.
class SettingsScreen final : public Screen {
 public:
  struct Parts {
    Runtime::Ui::Slider* soundSlider = nullptr;
    Runtime::Ui::Slider* volumeSlider = nullptr;
    Runtime::Ui::Button* privacyPolicy = nullptr;
    std::vector<BoardChoice> boardChoices;
    Chess::Game::Colour accent;
    Chess::Game::Colour onAccent;
    // The line along the bottom: the game's name, or, once the interface or the text size chosen
    // differs from the one the screens were built in (`builtIn`), that it shows from the next start.
    Runtime::Ui::Text* about = nullptr;
    std::string aboutText;
    std::string restartText;
    Chess::Game::BoardSettings builtIn;
  };

  SettingsScreen(Runtime::TweenManager& tweens, AudioManager& audio, Platform::UrlOpener& urls,
                 Chess::Game::BoardSettingsPort& board, Parts parts, std::string privacyPolicyURL);

  const std::string privacyPolicyURL;
  Runtime::Ui::Slider* const volumeSlider;
  Runtime::Ui::Slider* const soundSlider;

  void Start() override {
    ShowVolumes();
    ShowBoardChoices();
  }
  // The volumes may have changed elsewhere (the home screen's sound button) since the last visit.
  void OnShowing() override;

  void OnSoundChange(float value);
  void OnVolumeChange(float value);
  void OnPrivacyPolicyButtonPressed();
  void OnBoardChoice(const BoardChoice& choice);
  const std::vector<BoardChoice>& BoardChoices() const { return boardChoices_; }

 private:
  void ShowVolumes();
  void ShowBoardChoices();

  AudioManager& audio_;
  Platform::UrlOpener& urls_;
  Chess::Game::BoardSettingsPort& board_;
  std::vector<BoardChoice> boardChoices_;
  Chess::Game::Colour accent_;
  Chess::Game::Colour onAccent_;
  Runtime::Ui::Text* about_;
  Chess::Game::Colour aboutColour_;
  std::string aboutText_;
  std::string restartText_;
  Chess::Game::BoardSettings builtIn_;
};

}  // namespace Kora
