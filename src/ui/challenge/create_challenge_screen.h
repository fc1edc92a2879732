#pragma once
#include "platform/adverts/adverts.h"
#include "runtime/input.h"
#include "runtime/scene_object.h"
#include "runtime/tween/tween_manager.h"
#include "ui/challenge/challenge_look.h"
#include "ui/challenge/challenge_over_panel_view.h"
#include "ui/challenge/challenge_screen.h"
#include "ui/screens/screen_manager.h"
#include "ui/screens/screen_site.h"

namespace Kora {

// The calendar as an object "ChallengeScreen" under `canvasObject` (the UI canvas's object), filling
// it, with its pool of three rows; it has one page per 20 challenges of the daily manager's catalogue.
// `keys` types page numbers. The screen manager lists it; the game controller and the daily manager
// are given to it with Follow once they exist.
ChallengeScreen& CreateChallengeScreen(Runtime::SceneObject& canvasObject, Runtime::TweenManager& tweens,
                                       const Runtime::Input* keys, ChallengeScreen::Services services,
                                       const ChallengeLook& look = LoadChallengeLook());

// The "played today" panel as an object "ChallengeOverPanel" under `canvasObject`, drawn over the
// screens created before it; out of view until the daily manager slides it in. It is the daily
// manager's ChallengeOverPanel, and follows the manager once that exists.
ChallengeOverPanelView& CreateChallengeOverPanel(Runtime::SceneObject& canvasObject, Runtime::TweenManager& tweens,
                                                 const ChallengeLook& look = LoadChallengeLook());

// The calendar as the table of screens builds it, with its look from `look`.
Screen& BuildChallengeScreen(ScreenSite& site, const std::filesystem::path& look);

}  // namespace Kora
