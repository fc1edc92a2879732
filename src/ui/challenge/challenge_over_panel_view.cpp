/*
 * Slides the panel between its resting place at the origin and one panel height below it, and
 * passes its buttons on to the daily challenge. All slides share one tween key, so starting one
 * ends the one still running.
 */
#include "ui/challenge/challenge_over_panel_view.h"

#include "runtime/scene_object.h"
#include "ui/screens/group_switch.h"

namespace Kora {

ChallengeOverPanelView::ChallengeOverPanelView(Runtime::TweenManager& tweens, Parts parts, ChallengeLook::Motion motion)
    : tweens_(tweens), parts_(parts), motion_(motion) {
  parts_.yes->onClick.Add([this] {
    if (daily_) daily_->OnYesPressed();
  });
  parts_.more->onClick.Add([this] {
    // Follow sets both pointers together, so this check covers game_ too.
    if (!daily_) return;
    game_->setGame(Chess::Game::Game_ID::Checkmate_Puzzle);
    daily_->OnMorePressed();
  });
  parts_.close->onClick.Add([this] { Close(); });
  parts_.outside->onClick.Add([this] { Close(); });
}

// Running slides hold the panel by reference, and Close's callback holds this view.
void ChallengeOverPanelView::OnDestroy() { tweens_.Kill(parts_.panel); }

// A panel 960 units high rests out of view at y = -960.
float ChallengeOverPanelView::OutOfView() const { return -parts_.panel->Size().y; }

bool ChallengeOverPanelView::IsModalOpen() const {
  return parts_.panel->Object().ActiveSelf() && parts_.group->interactable;
}

void ChallengeOverPanelView::SetTakesInput(bool state) { Kora::SetTakesInput(*parts_.group, state); }

void ChallengeOverPanelView::MoveOutOfView() {
  tweens_.Kill(parts_.panel);
  parts_.panel->SetAnchoredPosition({0.0f, OutOfView()});
  parts_.panel->Object().SetActive(false);
}

void ChallengeOverPanelView::SlideIn() {
  parts_.panel->Object().SetActive(true);
  SetTakesInput(true);
  // Replacing a closing slide also drops its callback, which would otherwise deactivate the panel
  // just shown.
  tweens_.AnchoredPositionTo(*parts_.panel, {0.0f, 0.0f}, motion_.panelSeconds).SetEase(motion_.panelEase);
}

void ChallengeOverPanelView::Close() {
  if (!IsModalOpen()) return;
  SetTakesInput(false);
  tweens_.AnchoredPositionTo(*parts_.panel, {0.0f, OutOfView()}, motion_.panelSeconds)
      .SetEase(motion_.panelEase)
      .OnComplete([this] { parts_.panel->Object().SetActive(false); });
}

// Hidden at once: the screen the button leads to is already on its way in.
void ChallengeOverPanelView::SlideOut() {
  // Carries on while the panel is inactive, so that the next SlideIn can start from below.
  tweens_.AnchoredPositionTo(*parts_.panel, {0.0f, OutOfView()}, motion_.panelSeconds).SetEase(motion_.panelEase);
  parts_.panel->Object().SetActive(false);
}

}  // namespace Kora
