/*
 * Runs the daily challenge calendar on a strip of pages. The strip calls back through LevelCount,
 * StateOf and OnJump, and its layout reports page turns to OnPageSlide, while the open count, the
 * ticks and today's index come from the object given to Follow. The state carried between calls is
 * currentPageIndex together with the order of levelButtons: row 0 belongs to the page before the
 * current one, row 1 to the current page and row 2 to the page after. OnJump sets that order up
 * from nothing and OnPageSlide keeps it by moving a single row.
 */
#include "ui/challenge/challenge_screen.h"

#include <algorithm>
#include <string>

#include "runtime/canvas/page_scroll_view.h"

namespace Kora {

ChallengeScreen::ChallengeScreen(Runtime::TweenManager& tweens, Services services, Parts parts, std::string todayPrefix,
                                 Timing timing)
    : Screen(tweens), services_(services), parts_(std::move(parts)), todayPrefix_(std::move(todayPrefix)), timing_(timing) {
  screenId = "daily_challenge";
  parts_.mainPanel->owner = this;
  // The handler keeps the button rather than an index, because buttons are re-labelled as pages
  // turn: OnButtonClickAction reads Index() at the moment of the click.
  for (ButtonRow& row : parts_.levelButtons)
    for (LevelBtn* button : row) button->Button().onClick.Add([this, button] { OnButtonClickAction(*button); });
  parts_.mainPanel->layout->onPageChanged.Add([this](int page) { OnPageSlide(page); });
}

void ChallengeScreen::Follow(Chess::Game::GameChoice& game, Chess::Game::ChallengeCalendar& daily) {
  game_ = &game;
  daily_ = &daily;
  calendar_.challengeCount = daily.ChallengeCount();
}

void ChallengeScreen::OnEnable() {
  if (switchListener_) return;
  switchListener_ = services_.screens.OnSwitchingScreens.Add(
      [this](const std::string& fromId, const std::string& toId, bool back, bool) {
        // Assigned on every switch, so any other route to a screen clears it again. OnShowing
        // reads the flag, so it counts on this event coming before the screen is shown.
        isBack = fromId == "game" && back && toId == screenId;
      });
}

void ChallengeScreen::OnDisable() {
  if (!switchListener_) return;
  services_.screens.OnSwitchingScreens.Remove(switchListener_);
  switchListener_ = {};
}

void ChallengeScreen::OnShowing() {
  Screen::OnShowing();
  // The calendar's buttons start challenges whatever was played before; a puzzle reached from here
  // through "More" or the home screen is set to a puzzle again by the level screens.
  if (game_) game_->setGame(Chess::Game::Game_ID::Daily_Challenge);
  // The game's banner would cover the page row; it comes back with the next challenge started here.
  services_.adverts.HideBanner();
  LevelsPanel& strip = selectedPanel();
  strip.Activate(true);
  strip.Init(isBack);
  if (isBack) {
    // A challenge just solved gets its tick; the page stays where the player left it.
    for (int page = currentPageIndex - 1; page <= currentPageIndex + 1; ++page) RefreshButtons(page);
    ShowPage();
    return;
  }
  OnJump(0);
  const int target = calendar_.OpeningPage(daily_->OpenChallengeCount());
  if (target == currentPageIndex) return;
  // A jump still waiting from an earlier showing is dropped before the new one is scheduled.
  StopRoutine(jump_);
  jump_ = Invoke(timing_.jumpDelay, [this, target] { selectedPanel().JumpToPage(target); });
}

void ChallengeScreen::OnPageSlide(int index) {
  std::array<ButtonRow, 3>& rows = parts_.levelButtons;
  const int c = currentPageIndex;
  if (index == c || index < 0) return;
  if (index == c + 1) {
    // The current page's row becomes the previous page's; the old previous row moves on ahead.
    currentPageIndex = index;
    selectedPanel().addButtonsToPage(index + 1, rows[0]);
    std::rotate(rows.begin(), rows.begin() + 1, rows.end());
  } else if (index == c - 1) {
    currentPageIndex = index;
    // With page 4 current the rows hold pages 3, 4, 5. A turn back to 3 refills rows[2] with page
    // 2, and rotating by two gives 2, 3, 4.
    selectedPanel().addButtonsToPage(index - 1, rows[2]);
    std::rotate(rows.begin(), rows.begin() + 2, rows.end());
  } else {
    OnJump(index);
    return;
  }
  ShowPage();
}

void ChallengeScreen::OnJump(int page) {
  currentPageIndex = page;
  for (int k = 0; k < 3; ++k) selectedPanel().addButtonsToPage(page - 1 + k, parts_.levelButtons[k]);
  ShowPage();
}

void ChallengeScreen::OnButtonClickAction(const LevelBtn& clicked) {
  if (!game_) return;
  game_->startDailyChallenge(clicked.Index());
  services_.adverts.ShowBanner();
  services_.screens.show("game");
}

void ChallengeScreen::resetAllButtons() {
  for (ButtonRow& row : parts_.levelButtons) selectedPanel().Park(row);
}

int ChallengeScreen::LevelCount(int) const { return calendar_.challengeCount; }

LevelBtnState ChallengeScreen::StateOf(int index) const {
  const CalendarButtonState state = CalendarButtonState::Of(
      index, daily_->OpenChallengeCount(), game_ && game_->AllLevelsOpen(), daily_->IsLevelCompleted(index),
      calendar_.challengeCount);
  return {.locked = state.locked, .ticked = state.ticked, .ringed = index == daily_->TodaysChallengeIndex()};
}

void ChallengeScreen::RefreshButtons(int page) {
  // OnShowing asks for the pages on both sides of the current one, so page 0 brings -1 here.
  if (page < 0 || page >= selectedPanel().PageCount()) return;
  const Runtime::SceneObject* onPage = selectedPanel().Pages[page];
  for (ButtonRow& row : parts_.levelButtons)
    for (LevelBtn* button : row)
      if (button->Object().Parent() == onPage) button->setUp(StateOf(button->Index()));
}

void ChallengeScreen::ShowPage() {
  selectedPanel().ShowPage(currentPageIndex);
  parts_.today->text = todayPrefix_ + std::to_string(daily_->TodaysChallengeIndex() + 1);
}

}  // namespace Kora
