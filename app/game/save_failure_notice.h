#pragma once
#include <string_view>

#include "platform/core/event.h"
#include "platform/storage/save_writer.h"
#include "ui/screens/screen_manager.h"
#include "view/game_screen_presenter.h"

namespace Zelvar {

// Tells the player once, on the game screen's message bar, that saving has started to fail (the
// saves themselves keep trying). A failure away from the game screen, at start-up or in the
// settings, is told when the game screen is next shown: the bar is cleared whenever a game is set
// up, so a message put there unseen would be lost.
class SaveFailureNotice {
 public:
  static constexpr std::string_view text = "Progress could not be saved";

  SaveFailureNotice(Platform::SaveWriter& saves, Kora::ScreenManager& screens,
                    Chess::Game::GameScreenPresenter& gameScreen);
  ~SaveFailureNotice();
  SaveFailureNotice(const SaveFailureNotice&) = delete;
  SaveFailureNotice& operator=(const SaveFailureNotice&) = delete;

 private:
  void TellOn(std::string_view screenId);

  Platform::SaveWriter& saves_;
  Kora::ScreenManager& screens_;
  Chess::Game::GameScreenPresenter& gameScreen_;
  Platform::ListenerHandle failedListener_;
  Platform::ListenerHandle screensListener_;
  bool untold_ = false;
};

}  // namespace Zelvar
