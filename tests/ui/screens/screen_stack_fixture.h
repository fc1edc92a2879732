/*
 * Builds the shipped screens, their manager and the back button on one canvas, and answers what
 * tests ask about them. The constructor applies the screens file to each part, registers the
 * screens with the manager, starts listening for switches and then runs one frame, after which the
 * first screen is shown.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "ui/screens/screen.h"
#include "ui/screens/screen_back_button.h"
#include "ui/screens/screen_manager.h"
#include "ui/screens_file/screens_file.h"
#include "ui_scene_fixture.h"

// Every screen of the game as the shipped file authors it, the manager and the back button, started.
struct ScreenStackFixture : UiSceneFixture {
  static inline const std::vector<std::string> kScreenIds = {
      "main", "mate_select", "level_select", "game", "daily_challenge", "color_select", "rate_us", "shop",
      "mode_select", "settings"};

  ScreenStackFixture() : manager(scene.CreateObject("Screens").AddComponent<Kora::ScreenManager>(&input)) {
    const Kora::ScreensFile file = Kora::LoadScreensFile();
    file.ApplyTo(manager);
    for (const std::string& id : kScreenIds) {
      auto& screen = Panel(id).AddComponent<Kora::Screen>(tweens);
      // The id goes in before the file is applied, which has only the screen itself to tell which
      // entry to use.
      screen.screenId = id;
      file.ApplyTo(screen);
      manager.screens.push_back(&screen);
      screens[id] = &screen;
    }
    backButton = &Panel("Back").AddComponent<Kora::ScreenBackButton>(manager, tweens);
    file.ApplyTo(*backButton);
    // Added before the first frame, so the opening switch is recorded too, as ">main". Later
    // entries read "main>mate_select", with " back" at the end when going back.
    manager.OnSwitchingScreens.Add([this](const std::string& from, const std::string& to, bool back, bool) {
      switches.push_back(from + ">" + to + (back ? " back" : ""));
    });
    Frame();
  }

  std::vector<std::string> History() const {
    std::vector<std::string> ids;
    for (const Kora::Screen* screen : manager.ScreenStack) ids.push_back(screen->screenId);
    return ids;
  }
  // Shown for good: in place, opaque and taking input.
  static bool IsLive(const Kora::Screen& screen) {
    // The comparisons are exact: a screen a hair short of its place or of full opacity is still
    // moving and does not count.
    return screen.rectTransform->AnchoredPosition().x == 0.0f && screen.group->Opacity() == 1.0f &&
           screen.group->interactable && screen.group->blocksPointer;
  }
  // Hidden for good: transparent, deaf, waiting off the screen.
  static bool IsParked(const Kora::Screen& screen) {
    // A fading screen's position does not matter. A sliding one must be exactly one screen width
    // away, on either side.
    const bool offScreen = screen.animType == Kora::AnimType::fade ||
                           std::abs(screen.rectTransform->AnchoredPosition().x) == screen.screenSize.x;
    return screen.group->Opacity() == 0.0f && !screen.group->interactable && !screen.group->blocksPointer && offScreen;
  }

  Kora::ScreenManager& manager;
  std::map<std::string, Kora::Screen*> screens;
  Kora::ScreenBackButton* backButton = nullptr;
  std::vector<std::string> switches;
};
