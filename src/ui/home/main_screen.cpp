/*
 * Turns presses on the home screen's buttons into game choices and screen changes, and runs the
 * title, the music and the sound icon as the screen comes and goes. The constructor attaches the
 * handlers; those that lead into a mode call setGame first, so the game and the hint counter are
 * settled before the next screen opens. OnShowing and OnHiding tween the title and its group, and
 * OnDestroy kills those tweens.
 */
#include "ui/home/main_screen.h"

#include "runtime/scene_object.h"

namespace Kora {

using Chess::Game::Game_ID;
using Type = AudioManager::Audio_type;

MainScreen::MainScreen(Runtime::TweenManager& tweens, Services services, Parts parts)
    : Screen(tweens),
      title(parts.title),
      titleGroup(parts.titleGroup),
      currencyContainer(parts.currencyContainer),
      services_(services),
      counter_(std::move(parts.counter)),
      soundIcon_(parts.soundIcon) {
  screenId = "main";
  // The buttons are children of the screen and go with it.
  parts.daily->onClick.Add([this] {
    setGame(2);
    if (daily_)
      daily_->startDailyChallenge();
    else
      services_.screens.show("daily_challenge");
  });
  parts.puzzles->onClick.Add([this] {
    setGame(1);
    services_.screens.show("mate_select");
  });
  parts.train->onClick.Add([this] {
    setGame(1);
    services_.screens.show("train");
  });
  parts.computer->onClick.Add([this] {
    setGame(0);
    services_.modes.selectMode(1);
  });
  parts.twoPlayers->onClick.Add([this] {
    setGame(0);
    services_.modes.selectMode(0);
  });
  parts.calendar->onClick.Add([this] {
    setGame(2);
    services_.screens.show("daily_challenge");
  });
  parts.rate->onClick.Add([this] { services_.screens.show("rate_us"); });
  parts.settings->onClick.Add([this] { services_.screens.show("settings"); });
  parts.setUpPosition->onClick.Add([this] { services_.screens.show("editor"); });
  parts.stats->onClick.Add([this] { services_.screens.show("stats"); });
  parts.sound->onClick.Add([this] { ToggleSound(); });
}

void MainScreen::setGame(int id) {
  // Until Follow has run there is no game, and only the counter changes.
  if (game_) game_->setGame(static_cast<Game_ID>(id));
  currencyContainer->SetActive(id != 0);
}

void MainScreen::OnShowing() {
  Screen::OnShowing();
  // The title is put at the offset first, so the drop starts there wherever the last hide left it:
  // by default from y = 184 down to 0.
  title->SetAnchoredPosition({title->AnchoredPosition().x, titleOffsetY});
  Tweens().AnchoredPositionTo(*title, {title->AnchoredPosition().x, 0.0f}, titleAnimTime).SetEase(titleEase);
  titleGroup->SetOpacity(0.0f);
  Tweens().OpacityTo(*titleGroup, 1.0f, titleAnimTime);
  // A free game hides the counter through setGame(0), so coming home has to show it again.
  currencyContainer->SetActive(true);
  services_.adverts.HideBanner();
  ShowSoundIcon();
  AudioManager& audio = services_.audio;
  if (!musicStarted_ && audio.musicSource && !musicClip.empty()) {
    audio.musicSource->PlayLoop(musicClip);
    // Set only once a clip has been started, so a showing without a source or a clip name leaves
    // the next one to try.
    musicStarted_ = true;
  }
}

void MainScreen::OnHiding() {
  Screen::OnHiding();
  Tweens().AnchoredPositionTo(*title, {title->AnchoredPosition().x, titleOffsetY}, titleAnimTime).SetEase(titleEase);
  Tweens().OpacityTo(*titleGroup, 0.0f, titleAnimTime);
}

void MainScreen::OnDestroy() {
  Tweens().Kill(title);
  Tweens().Kill(titleGroup);
  Screen::OnDestroy();
}

bool MainScreen::Muted() const {
  // A missing source counts as silent. Sound at 0 with music at 0.4 is not muted.
  const AudioManager& audio = services_.audio;
  return (!audio.sfxSource || audio.sfxSource->Volume() == 0.0f) &&
         (!audio.musicSource || audio.musicSource->Volume() == 0.0f);
}

// Muting keeps the volumes the player chose, so unmuting does not reset the settings' sliders; a
// game that was muted when it started (or muted by the sliders) comes back at full volume.
void MainScreen::ToggleSound() {
  AudioManager& audio = services_.audio;
  if (Muted()) {
    if (restoreSound_ == 0.0f && restoreMusic_ == 0.0f) restoreSound_ = restoreMusic_ = 1.0f;
    audio.ChangeVolume(Type::SOUND, restoreSound_);
    audio.ChangeVolume(Type::MUSIC, restoreMusic_);
  } else {
    // Read before the zeroing below, each on its own: sound 0 and music 0.4 come back as 0 and
    // 0.4.
    if (audio.sfxSource) restoreSound_ = audio.sfxSource->Volume();
    if (audio.musicSource) restoreMusic_ = audio.musicSource->Volume();
    audio.ChangeVolume(Type::SOUND, 0.0f);
    audio.ChangeVolume(Type::MUSIC, 0.0f);
  }
  ShowSoundIcon();
}

void MainScreen::ShowSoundIcon() { soundIcon_->sprite = Muted() ? soundOffIcon : soundOnIcon; }

}  // namespace Kora
