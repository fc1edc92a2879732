#pragma once
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/fakes/fixed_device_clock.h"
#include "puzzle/catalogue/catalogue_files.h"
#include "puzzle/daily/daily_challenge_manager.h"
#include "runtime/canvas/page_scroll_view.h"
#include "ui/challenge/create_challenge_screen.h"
#include "ui/game_screen/game_screen_fixture.h"

namespace Kora {

// The calendar and the "played today" panel in the game screen's scene, over the shipped level and
// challenge catalogues: the real daily challenge manager (on the scene's in-memory saves and a fixed
// clock) holds the open count and the solved challenges, and a plain "mate_select" stands for the
// group list.
class ChallengeScene : public GameScreenScene {
 protected:
  ChallengeScene() : GameScreenScene(Chess::Game::LoadLevelData(Platform::AssetsFolder())) {
    fakes.daily.challenges = challenges.levels;
    panel = &CreateChallengeOverPanel(overlay->Object(), tweens, look);
    screens->modalPanels.push_back(panel);
    daily = std::make_unique<Chess::Game::DailyChallengeManager>(
        Chess::Game::DailyChallengeManager::Scene{saves, clock, *panel, *screens, reminder}, challenges);
    daily->Follow(*game);
    daily->OnEnable();
    daily->Start();
    panel->Follow(*daily, *game);
    calendar = &CreateChallengeScreen(canvas->Object(), tweens, &input, {*screens, fakes.adverts}, look);
    calendar->Follow(*game, *daily);
    Screen& mates = AddPlainScreen("mate_select");
    // The manager has started: park the late screens as its start-up would have.
    for (Screen* late : {static_cast<Screen*>(calendar), &mates}) {
      late->Initialize();
      late->hide(true, true);
      screens->screens.push_back(late);
    }
    Frames(1);
  }
  ~ChallengeScene() override { daily->OnDisable(); }

  // The calendar shown from the home screen with `open` challenges open, and settled.
  void ShowCalendar(int open) {
    daily->data.completedLevels = open;
    screens->show("daily_challenge");
    Seconds(1.0f);
  }

  // The indices named by the live buttons on page p, in order.
  std::vector<int> OnPage(int page) const {
    std::vector<int> shown;
    const Runtime::SceneObject& holder = *calendar->selectedPanel().Pages.at(page);
    for (int i = 0; i < holder.ChildCount(); ++i)
      if (const auto* button = holder.Child(i).GetComponent<LevelBtn>(); button && holder.Child(i).ActiveSelf())
        shown.push_back(button->Index());
    std::sort(shown.begin(), shown.end());
    return shown;
  }
  static std::vector<int> Range(int first, int last) {
    std::vector<int> all;
    for (int i = first; i <= last; ++i) all.push_back(i);
    return all;
  }
  const LevelBtn& Showing(int index) const {
    for (const ButtonRow& row : calendar->Rows())
      for (const LevelBtn* button : row)
        if (button->Object().ActiveInHierarchy() && button->Index() == index) return *button;
    throw std::logic_error("no button shows challenge " + std::to_string(index));
  }
  int ShownPage() const { return calendar->selectedPanel().layout->CurrentPage(); }
  void Turn(int page) {
    calendar->selectedPanel().layout->GoToPage(page);
    Seconds(0.5f);
  }

  struct Reminder final : Chess::Game::ChallengeReminder {
    void resetChallengeData() override {}
  } reminder;
  ::ChallengeLevels challenges = Chess::Game::LoadChallengeLevels(Platform::AssetsFolder());
  ChallengeLook look = LoadChallengeLook();
  Platform::Fakes::FixedDeviceClock clock{std::chrono::local_days{std::chrono::year{2026} / 12 / 24} + std::chrono::hours{9}};
  ChallengeOverPanelView* panel = nullptr;
  std::unique_ptr<Chess::Game::DailyChallengeManager> daily;
  ChallengeScreen* calendar = nullptr;
};

}  // namespace Kora
