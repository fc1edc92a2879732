/*
 * Runs the no-internet panel: each time it is enabled it fades and zooms in and starts a routine
 * that polls the network once a frame, then closes the panel. The retry button starts another such
 * routine.
 */
#include "ui/network/no_internet_box.h"

#include "runtime/scene_object.h"

namespace Chess::Game {

NoInternetBox::NoInternetBox(const Platform::Reachability& reachability, Runtime::TweenManager& tweens,
                             NetworkLook::Motion motion, NoInternetBoxParts parts)
    : reachability_(reachability), tweens_(tweens), motion_(motion), parts_(parts) {}

void NoInternetBox::Awake() { retryListener_ = parts_.retryButton->onClick.Add([this] { OnRetry(); }); }

void NoInternetBox::OnDestroy() {
  // The listener and the tweens refer to this box's parts, so they are ended with it.
  parts_.retryButton->onClick.Remove(retryListener_);
  tweens_.Kill(parts_.group);
  tweens_.Kill(parts_.card);
}

void NoInternetBox::OnEnable() {
  // Start values are set again on every opening, because the last one left opacity and scale at 1.
  parts_.group->SetOpacity(0.0f);
  tweens_.OpacityTo(*parts_.group, 1.0f, motion_.dimSeconds);
  parts_.card->SetLocalScale(motion_.closedScale);
  tweens_.ScaleTo(*parts_.card, 1.0f, motion_.openSeconds).SetEase(motion_.openEase);
  StartRoutine(checkInternet());
}

void NoInternetBox::OnRetry() { StartRoutine(checkInternet()); }

// The panel is only shown once the network was found missing, so the first test is in the next frame.
Platform::Routine NoInternetBox::checkInternet() {
  do {
    co_await Platform::nextFrame();
  } while (!reachability_.IsNetworkReachable());
  Close();
}

}  // namespace Chess::Game
