#include "ui/home/menu_scene.h"

namespace Kora {
namespace {

class HintShop : public MenuScene {
 protected:
  // As the game lists it: the stand-in is the topmost panel.
  HintShop() { screens->modalPanels = {standIn}; }

  void OpenShop() {
    screens->show("shop");
    // Gives the shop time to settle, so that the taps that follow reach its buttons.
    Seconds(0.6f);
  }
  bool AdvertOnScreen() const { return standIn->GetParts().panel->Opacity() > 0.0f; }
};

TEST_F(HintShop, TheCounterShowsTheHints) {
  OpenShop();
  EXPECT_EQ(shop->Counter().Shown(), std::to_string(startingHints));
  // The counter is read right after this with no frame between, so it must follow the currency at
  // once.
  currency->trySpent("hint", 1);
  EXPECT_EQ(shop->Counter().Shown(), std::to_string(startingHints - 1));
}

TEST_F(HintShop, ARewardedAdvertWatchedToTheEndGivesTwoHints) {
  OpenShop();
  TapAndSettle(Child(*shop, "WatchAd"));
  ASSERT_TRUE(AdvertOnScreen());
  EXPECT_EQ(standIn->GetParts().countdown->text, "Your reward in 2 s");
  // Showing the advert pays nothing yet; the hints come only after the 2 s have run out.
  EXPECT_EQ(currency->getAmount("hint"), startingHints);
  Seconds(2.0f);
  EXPECT_FALSE(AdvertOnScreen());
  EXPECT_EQ(currency->getAmount("hint"), startingHints + 2);
  EXPECT_EQ(shop->Counter().Shown(), std::to_string(startingHints + 2));
  EXPECT_EQ(Current(), "shop");
  Frames(1);
  EXPECT_TRUE(shop->GetParts().watchAd->interactable) << "the next advert is ready";
}

TEST_F(HintShop, AnAdvertClosedEarlyGivesNothing) {
  OpenShop();
  TapAndSettle(Child(*shop, "WatchAd"));
  Tap(*standIn->GetParts().panel->Object().FindChild("Card")->FindChild("Close"));
  EXPECT_FALSE(AdvertOnScreen());
  // Longer than the 2 s countdown, so a reward still pending after the close would show up here.
  Seconds(2.5f);
  EXPECT_EQ(currency->getAmount("hint"), startingHints);
  EXPECT_TRUE(shop->GetParts().watchAd->interactable) << "the next advert is ready";
}

TEST_F(HintShop, AnInterstitialStaysUntilClosed) {
  adverts.RequestInterstitial();
  adverts.ShowInterstitial();
  // Well past the 2 s of a rewarded advert: an interstitial must not go away by itself.
  Seconds(5.0f);
  ASSERT_TRUE(AdvertOnScreen());
  Tap(*standIn->GetParts().panel->Object().FindChild("Card")->FindChild("Close"));
  EXPECT_FALSE(adverts.IsInterstitialShowing());
  EXPECT_FALSE(AdvertOnScreen());
}

// The back key over an advert is its close button: the advert goes, unpaid, and the shop stays.
TEST_F(HintShop, TheBackKeyClosesAnAdvertAndLeavesTheShopShown) {
  struct Case {
    const char* story;
    bool rewarded;
  };
  // Both cases run in the same scene. Each ends on "main", from where the next one opens the shop
  // again.
  for (const Case c : {Case{"rewarded", true}, Case{"interstitial", false}}) {
    OpenShop();
    if (c.rewarded) {
      TapAndSettle(Child(*shop, "WatchAd"));
    } else {
      adverts.RequestInterstitial();
      adverts.ShowInterstitial();
      Frames(1);
    }
    ASSERT_TRUE(AdvertOnScreen()) << c.story;
    Frame({Runtime::InputEvent::KeyDown("escape"), Runtime::InputEvent::KeyUp("escape")});
    // Time for a switch to finish, so a press that also reached the shop behind the advert would
    // be noticed.
    Seconds(0.6f);
    EXPECT_FALSE(AdvertOnScreen()) << c.story;
    EXPECT_FALSE(adverts.IsRewardedShowing() || adverts.IsInterstitialShowing()) << c.story;
    EXPECT_EQ(Current(), "shop") << c.story;
    Seconds(2.5f);
    EXPECT_EQ(currency->getAmount("hint"), startingHints) << c.story << ": closed early, it earns nothing";
    Frame({Runtime::InputEvent::KeyDown("escape"), Runtime::InputEvent::KeyUp("escape")});
    Seconds(0.6f);
    EXPECT_EQ(Current(), "main") << c.story << ": with the advert gone, the key goes back";
  }
}

TEST_F(HintShop, FollowingGivesTwoHintsOnce) {
  OpenShop();
  const Runtime::SceneObject& follow = Child(*shop, "Follow");
  Tap(follow);
  EXPECT_EQ(urls.opened, std::vector<std::string>{"https://social.example/zelvar"});
  // The test plays the platform's part: opening the page takes the focus from the app, and the
  // currency is told so here.
  currency->OnApplicationFocus(false);
  EXPECT_EQ(currency->getAmount("hint"), startingHints + 2);
  EXPECT_FALSE(follow.ActiveSelf());
  EXPECT_TRUE(Child(*shop, "Followed").ActiveSelf());

  // The button is switched off by now, so the currency is called directly to show that it refuses
  // a second reward itself.
  currency->FollowInsta();
  currency->OnApplicationFocus(false);
  EXPECT_EQ(currency->getAmount("hint"), startingHints + 2);
}

TEST_F(HintShop, AFollowRewardedOnAnEarlierRunShowsTheThanks) {
  // Set before the shop opens, as a run in which the reward was already given.
  preferences.SetInt("Followed on insta", 1);
  OpenShop();
  EXPECT_FALSE(Child(*shop, "Follow").ActiveSelf());
  EXPECT_FALSE(Child(*shop, "FollowOffer").ActiveSelf());
  EXPECT_TRUE(Child(*shop, "Followed").ActiveSelf());
}

TEST_F(HintShop, OpensWhenAHintCannotBePaid) {
  // Spends every hint, so the one asked for in the game below cannot be paid.
  currency->trySpent("hint", startingHints);
  game->setGame(Chess::Game::Game_ID::Checkmate_Puzzle);
  game->setMate(1);
  game->setFEN(0, 1);
  screens->show("game");
  Seconds(0.6f);
  game->OnHintPressed();
  Seconds(0.6f);
  EXPECT_EQ(Current(), "shop");
  TapAndSettle(Child(*shop, "WatchAd"));
  Seconds(2.5f);
  screens->Back();
  Seconds(0.6f);
  EXPECT_EQ(Current(), "game");
  // Both hints of the advert are still there: coming back to the game does not pay for the hint
  // that was refused earlier.
  EXPECT_EQ(currency->getAmount("hint"), 2);
}

}  // namespace
}  // namespace Kora
