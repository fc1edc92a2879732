#pragma once
#include "platform/fakes/switchable_reachability.h"
#include "puzzle/catalogue/catalogue_files.h"
#include "ui/game_screen/game_screen_fixture.h"
#include "ui/network/create_no_internet_box.h"
#include "ui/network/network_checker.h"

namespace Chess::Game {

// The game screen on the shipped catalogue with the no-internet panel over it and the checker on a
// reachability the test switches, for an advertising service whose adverts need a network (a
// phone's; `fakes.adverts`, which the test may turn into a stand-in). The game flow calls its own
// recording check where the real one is called; `MoveOn` answers that call with the checker, as the
// composition root wires it. The panel takes the back key as the game lists it.
class NoInternetScene : public Kora::GameScreenScene {
 protected:
  NoInternetScene()
      : GameScreenScene(LoadLevelData(Platform::AssetsFolder()), Kora::LevelProvenance::Load(Kora::LevelProvenance::AssetPath())),
        box(CreateNoInternetBox(scene, nullptr, &input, tweens, network, look)),
        checker(network, fakes.adverts, *screens, box, look.checkAboveLevelIndex) {
    fakes.adverts.networkAdverts = true;
    checker.Follow(*game);
    screens->modalPanels.push_back(&box);
  }

  // From the level before `level` of the group on to `level`, by a skip and the wait of the next-level step.
  void MoveOn(int group, int level) {
    StartPuzzle(group, level - 1);
    Seconds(0.5f);
    const int checksBefore = fakes.network.checks;
    game->SkipLevel();
    Seconds(0.4f);
    ASSERT_EQ(game->currentSelectedLevel, level);
    ASSERT_EQ(fakes.network.checks, checksBefore + 1) << "the next-level step calls the check";
    checker.OnHandleCompleteLevel();
  }

  const NetworkLook look = LoadNetworkLook();
  Platform::Fakes::SwitchableReachability network{false};
  NoInternetBox& box;
  NetworkChecker checker;
};

}  // namespace Chess::Game
