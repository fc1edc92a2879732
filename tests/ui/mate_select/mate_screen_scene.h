/*
 * Sets up the group list next to the game screen and gives the tests short ways to show it, read
 * its entries and count level starts. The constructor connects and registers the list before it
 * goes home and chooses the puzzle game.
 */
#pragma once
#include <algorithm>
#include <string>

#include "puzzle/catalogue/catalogue_files.h"
#include "ui/game_screen/game_screen_fixture.h"
#include "ui/mate_select/create_mate_screen.h"

namespace Kora {

// The group list over the shipped catalogue beside the real game screen; the home screen shows it
// once a puzzle game is chosen.
class MateScreenScene : public GameScreenScene {
 protected:
  // Without level pages no "level_select" screen is registered, and the list then starts levels
  // directly.
  explicit MateScreenScene(bool withLevelPages = false)
      : GameScreenScene(Chess::Game::LoadLevelData(Platform::AssetsFolder()), LevelProvenance()),
        mates(CreateMateScreen(canvas->Object(), tweens, {*screens, fakes.adverts},
                               static_cast<int>(game->settings.levelData.mates.size()))) {
    mates.Follow(*game, fakes.analytics);
    screens->screens.push_back(&mates);
    if (withLevelPages) screens->screens.push_back(&AddPlainScreen("level_select"));
    screens->home();
    game->setGame(Chess::Game::Game_ID::Checkmate_Puzzle);
  }

  void ShowList() {
    screens->show("mate_select");
    // Half a second lets the change of screen finish before a test reads or taps.
    Seconds(0.5f);
  }
  const Runtime::SceneObject& Entry(int group) const { return mates.container->Child(group); }
  const Runtime::SceneObject& Part(int group, const char* name) const { return *Entry(group).FindChild(name); }
  std::string TextOf(int group, const char* name) const { return Part(group, name).GetComponent<Runtime::Ui::Text>()->text; }
  // Counts the recorded analytics events, so a start reported twice counts as two.
  long LevelStarts() const {
    return std::count_if(fakes.analytics.events.begin(), fakes.analytics.events.end(),
                         [](const std::string& event) { return event.starts_with("started "); });
  }

  MateScreen& mates;
};

}  // namespace Kora
