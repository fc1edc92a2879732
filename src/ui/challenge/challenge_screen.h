#pragma once
#include <array>

#include "platform/adverts/adverts.h"
#include "platform/core/event.h"
#include "runtime/canvas/text.h"
#include "ui/challenge/calendar_pages.h"
#include "ui/level_select/levels_panel.h"
#include "ui/screens/screen.h"
#include "ui/screens/screen_manager.h"
#include "view/challenge_calendar.h"
#include "view/game_choice.h"

namespace Kora {

// The screen "daily_challenge": the calendar of challenges on a page strip of the level pages, 20
// to a page, one page per 20 challenges of the catalogue. Challenges up to the open count take
// input, solved ones carry the tick, and a button starts its challenge on the game screen. Three
// rows of buttons serve every page (the previous, the current and the next page's), re-parented and
// re-labelled as the strip turns.
class ChallengeScreen final : public Screen, public LevelPagesOwner {
 public:
  struct Parts {
    // The calendar strip.
    LevelsPanel* mainPanel = nullptr;
    // Where pool buttons wait while they are on no page.
    Runtime::SceneObject* Container = nullptr;
    std::array<ButtonRow, 3> levelButtons;
    Runtime::Ui::Text* today = nullptr;
  };
  struct Services {
    ScreenManager& screens;
    Platform::Adverts& adverts;
  };
  struct Timing {
    // From showing the calendar to its jump to the page of the last open challenge.
    float jumpDelay = 0.3f;
  };

  ChallengeScreen(Runtime::TweenManager& tweens, Services services, Parts parts, std::string todayPrefix, Timing timing);

  // The game the buttons start challenges on and the daily challenge whose catalogue and progress
  // the calendar shows, once they exist and before the calendar is first shown.
  void Follow(Chess::Game::GameChoice& game, Chess::Game::ChallengeCalendar& daily);

  void OnEnable() override;
  void OnDisable() override;
  void OnShowing() override;

  // The strip settled on page `index`.
  void OnPageSlide(int index);
  void OnButtonClickAction(const LevelBtn& clicked);
  // Every pool button back to `Container`.
  void resetAllButtons();

  // What the strip asks of its owner.
  int LevelCount(int group) const override;
  LevelBtnState StateOf(int index) const override;
  void OnJump(int page) override;

  LevelsPanel& selectedPanel() const { return *parts_.mainPanel; }
  const std::array<ButtonRow, 3>& Rows() const { return parts_.levelButtons; }
  const Parts& GetParts() const { return parts_; }
  const CalendarPages& Calendar() const { return calendar_; }

  int currentPageIndex = 0;
  // The screen is being re-entered by going back from the game screen: it keeps its page.
  bool isBack = false;

 private:
  void RefreshButtons(int page);
  void ShowPage();

  Services services_;
  Parts parts_;
  std::string todayPrefix_;
  Timing timing_;
  CalendarPages calendar_;
  Chess::Game::GameChoice* game_ = nullptr;
  Chess::Game::ChallengeCalendar* daily_ = nullptr;
  Platform::ListenerHandle switchListener_;
  Platform::RoutineId jump_ = 0;
};

}  // namespace Kora
