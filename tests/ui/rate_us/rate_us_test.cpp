#include "ui/home/menu_scene.h"

namespace Kora {
namespace {

class RatingRequest : public MenuScene {
 protected:
  RatingRequest() : MenuScene(2) {}

  // As a level button does it: the level is loaded, then the game screen shown.
  void StartLevelFromItsButton(int level) {
    game->setGame(Chess::Game::Game_ID::Checkmate_Puzzle);
    game->setMate(0);
    game->setFEN(level, 0);
    screens->show("game");
    Seconds(0.6f);
  }
  float PanelScale() const { return rateUs->ContentPanel->LocalScale(); }
};

TEST_F(RatingRequest, TheDialogGrowsInAfterAShortWait) {
  screens->show("rate_us");
  Frames(1);
  EXPECT_FLOAT_EQ(PanelScale(), rateUs->popUpStartScale);
  Seconds(rateUs->popUpDelay - 0.05f);
  EXPECT_FLOAT_EQ(PanelScale(), rateUs->popUpStartScale) << "waits before it grows";
  Seconds(rateUs->popUpTime + 0.1f);
  EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
}

TEST_F(RatingRequest, RatingOpensTheStorePageRemembersItAndGoesBack) {
  StartLevelFromItsButton(0);
  screens->show("rate_us");
  Seconds(0.8f);
  TapAndSettle(*Child(*rateUs, "ContentPanel").FindChild("Rate"));
  ASSERT_FALSE(rateUs->storePageURL.empty());
  EXPECT_EQ(urls.opened, std::vector<std::string>{rateUs->storePageURL});
  EXPECT_EQ(preferences.GetInt("Rated", 0), 1);
  EXPECT_EQ(Current(), "game");
}

TEST_F(RatingRequest, NotNowGoesBackAndAsksAgainLater) {
  screens->show("rate_us");
  Seconds(0.8f);
  TapAndSettle(*Child(*rateUs, "ContentPanel").FindChild("Later"));
  EXPECT_EQ(Current(), "main");
  EXPECT_FALSE(preferences.HasKey("Rated"));
  EXPECT_TRUE(urls.opened.empty());
}

// The level's loading asks for the rating before its button shows the game screen: the request must
// end up over the game, and closing it must return to the game, not to a screen behind it.
TEST_F(RatingRequest, ARequestMadeWhileALevelLoadsLandsOverTheGameScreen) {
  StartLevelFromItsButton(2);
  EXPECT_EQ(Current(), "rate_us");
  EXPECT_EQ(History(), (std::vector<std::string>{"main", "game", "rate_us"}));
  TapAndSettle(*Child(*rateUs, "ContentPanel").FindChild("Later"));
  EXPECT_EQ(Current(), "game");
  EXPECT_TRUE(game->isPlaying);
  screens->Back();
  Seconds(0.6f);
  EXPECT_EQ(Current(), "main");
}

TEST_F(RatingRequest, OnceRatedTheGameNoLongerAsks) {
  preferences.SetInt("Rated", 1);
  StartLevelFromItsButton(2);
  EXPECT_EQ(Current(), "game");
  EXPECT_FALSE(navigator->RequestPending());
}

}  // namespace
}  // namespace Kora
