#include "save_failure_notice.h"

#include <string>

namespace Zelvar {

SaveFailureNotice::SaveFailureNotice(Platform::SaveWriter& saves, Kora::ScreenManager& screens,
                                     Chess::Game::GameScreenPresenter& gameScreen)
    : saves_(saves), screens_(screens), gameScreen_(gameScreen) {
  failedListener_ = saves_.OnSavingFailed.Add([this] {
    untold_ = true;
    TellOn(screens_.CurrentScreenId());
  });
  // The switch is announced once the screen shows, after the game on it was set up.
  screensListener_ = screens_.OnSwitchingScreens.Add(
      [this](const std::string&, const std::string& to, bool, bool) { TellOn(to); });
}

SaveFailureNotice::~SaveFailureNotice() {
  saves_.OnSavingFailed.Remove(failedListener_);
  screens_.OnSwitchingScreens.Remove(screensListener_);
}

void SaveFailureNotice::TellOn(std::string_view screenId) {
  if (!untold_ || screenId != "game") return;
  untold_ = false;
  gameScreen_.showMessage(std::string(text));
}

}  // namespace Zelvar
