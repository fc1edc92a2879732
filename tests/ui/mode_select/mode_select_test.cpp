/*
 * Drives the two free-game buttons of the home screen and checks which screens follow and who
 * plays each colour. Two players go straight to the game with both sides human. Against the
 * computer, the mode is stored first and the game starts only after a side is tapped, which the
 * parameterised test runs once for White and once for Black.
 */
#include "ui/home/menu_scene.h"

namespace Kora {
namespace {

using Chess::Game::GameManager;
using Chess::Game::Modes;

class FreeGameChoice : public MenuScene {};

TEST_F(FreeGameChoice, TwoPlayersStartAtOnceWithoutTheSideChoice) {
  std::vector<std::string> shown;
  // Records every switch, so a side choice that flashed by would show up as an extra entry before
  // "game".
  screens->OnSwitchingScreens.Add([&](const std::string&, const std::string& to, bool, bool) { shown.push_back(to); });
  TapAndSettle(Child(*home, "TwoPlayers"));
  EXPECT_EQ(shown, std::vector<std::string>{"game"});
  EXPECT_EQ(modes->selectedMode, Modes::Player_Vs_Player);
  EXPECT_EQ(game->currentSelectedMode, Modes::Player_Vs_Player);
  EXPECT_TRUE(game->isPlaying);
  EXPECT_EQ(game->whitePlayerType, GameManager::PlayerType::Human);
  EXPECT_EQ(game->blackPlayerType, GameManager::PlayerType::Human);
}

struct Side {
  const char* button;
  bool humanWhite;
  // GoogleTest finds this by argument-dependent lookup and prints the button name on failure
  // instead of the raw bytes of the struct.
  friend void PrintTo(const Side& side, std::ostream* out) { *out << side.button; }
};

class SideChoice : public MenuScene, public testing::WithParamInterface<Side> {};

TEST_P(SideChoice, AgainstTheComputerGoesThroughTheSideChoice) {
  TapAndSettle(Child(*home, "PlayComputer"));
  ASSERT_EQ(Current(), "color_select");
  EXPECT_FALSE(game->isPlaying) << "no game before the side is chosen";
  EXPECT_EQ(modes->selectedMode, Modes::Player_Vs_Ai);
  TapAndSettle(Child(*modes, GetParam().button));
  EXPECT_EQ(Current(), "game");
  // The side choice stays in the history between the home screen and the game.
  EXPECT_EQ(History(), (std::vector<std::string>{"main", "color_select", "game"}));
  EXPECT_TRUE(game->isPlaying);
  EXPECT_EQ(game->isHumanWhite, GetParam().humanWhite);
  const auto person = GameManager::PlayerType::Human;
  const auto computer = GameManager::PlayerType::AI;
  EXPECT_EQ(game->whitePlayerType, GetParam().humanWhite ? person : computer);
  EXPECT_EQ(game->blackPlayerType, GetParam().humanWhite ? computer : person);
}

INSTANTIATE_TEST_SUITE_P(Sides, SideChoice, testing::Values(Side{"White", true}, Side{"Black", false}),
                         [](const testing::TestParamInfo<Side>& info) { return std::string(info.param.button); });

}  // namespace
}  // namespace Kora
