// The banners under the board: side to move and counter, the stars that replace them after a win,
// and the message bar.
#include "ui/game_screen/game_screen.h"

namespace Kora {
namespace {

// Running tweens on the rect and the group are killed first; one left alive would go on writing
// over the values set here. The x position is kept.
void PutAt(Runtime::TweenManager& tweens, Runtime::Ui::RectTransform& rect, Runtime::Ui::CanvasGroup& group, float y,
           float opacity) {
  tweens.Kill(&rect);
  tweens.Kill(&group);
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
  group.SetOpacity(opacity);
}

}  // namespace

// Routines stop before anything is placed, so none can move a banner after the reset.
void GameScreen::ResetBanners() {
  StopAllRoutines();
  const float starsHeight = parts_.StarsPanel->Size().y;
  PutAt(Tweens(), *parts_.StarsPanel, *parts_.starsGroup, starsHeight, 0.0f);
  PutAt(Tweens(), *parts_.moveToText, *parts_.moveToGroup, 0.0f, 1.0f);
  PutAt(Tweens(), *parts_.messagePanel, *parts_.messageGroup, starsHeight, 0.0f);
  ShowMessageDetail("");
  // A pop-in cut short leaves its star somewhere between scale 0 and 1, so each star gets its full
  // size back.
  for (int i = 0; i < parts_.starsContainer->ChildCount(); ++i) {
    Runtime::SceneObject& star = parts_.starsContainer->Child(i);
    Tweens().Kill(&star);
    star.SetLocalScale(1.0f);
  }
}

// With `stars` at 2, children 0 and 1 are switched on and the rest off; 0 hides them all.
void GameScreen::ShowSavedStars(int stars) {
  for (int i = 0; i < parts_.starsContainer->ChildCount(); ++i) parts_.starsContainer->Child(i).SetActive(i < stars);
}

// The earned stars are activated before the slide is scheduled, because SlideStarsIn passes over
// inactive ones.
void GameScreen::OnStarsReward(int stars) {
  ShowSavedStars(stars);
  Invoke(look_.motion.starsDelay, [this] { SlideStarsIn(); });
}

void GameScreen::SlideStarsIn() {
  const Motion& banner = look_.motion.banner;
  const float x = parts_.moveToText->AnchoredPosition().x;
  Tweens().AnchoredPositionTo(*parts_.moveToText, {x, parts_.moveToText->Size().y}, banner.seconds).SetEase(banner.ease);
  Tweens().OpacityTo(*parts_.moveToGroup, 0.0f, banner.seconds).SetEase(banner.ease);
  Tweens().AnchoredPositionTo(*parts_.StarsPanel, {parts_.StarsPanel->AnchoredPosition().x, 0.0f}, banner.seconds)
      .SetEase(banner.ease);
  Tweens().OpacityTo(*parts_.starsGroup, 1.0f, banner.seconds).SetEase(banner.ease);
  // Once the banner is in, the earned stars pop in one after the other.
  const Motion& pop = look_.motion.star;
  for (int i = 0; i < parts_.starsContainer->ChildCount(); ++i) {
    Runtime::SceneObject& star = parts_.starsContainer->Child(i);
    if (!star.ActiveSelf()) continue;
    star.SetLocalScale(0.0f);
    // The delays run on from the banner's slide: with 0.4 s for the banner and 0.2 s per pop, the
    // third star (i = 2) starts at 0.8 s.
    Tweens().ScaleTo(star, 1.0f, pop.seconds).SetEase(pop.ease).SetDelay(banner.seconds + pop.seconds * i);
  }
}

}  // namespace Kora
