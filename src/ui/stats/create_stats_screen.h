#pragma once
#include "runtime/tween/tween_manager.h"
#include "ui/challenge/challenge_look.h"
#include "ui/menu_kit/menu_look.h"
#include "ui/screens/screen_site.h"
#include "ui/stats/stats_screen.h"

namespace Kora {

// The stats as an object "StatsScreen" under `canvasObject`, filling it: the title row, the page
// strip "Pages" with its arrows "Previous" and "Next" and the page's name "PageName" between them.
// Its days are drawn in the daily challenge's look `days`.
StatsScreen& CreateStatsScreen(Runtime::SceneObject& canvasObject, Runtime::TweenManager& tweens, const MenuLook& look,
                               const ChallengeLook& days = LoadChallengeLook());

// The stats as the table of screens builds them, with their look from `look`.
Screen& BuildStatsScreen(ScreenSite& site, const std::filesystem::path& look);

}  // namespace Kora
