/*
 * Ties each screen id to the function that builds it and the name of its look file, as one
 * constant table handed out as a read-only span.
 */
#include "ui/screen_table.h"

#include "ui/challenge/create_challenge_screen.h"
#include "ui/editor/create_editor_screen.h"
#include "ui/game_screen/create_game_screen.h"
#include "ui/home/create_main_screen.h"
#include "ui/level_select/create_level_screen.h"
#include "ui/mate_select/create_mate_screen.h"
#include "ui/mode_select/create_color_select_screen.h"
#include "ui/rate_us/create_rate_us_screen.h"
#include "ui/rated/rated_screen.h"
#include "ui/run_summary/run_summary_screen.h"
#include "ui/settings/create_settings_screen.h"
#include "ui/shop/create_shop_screen.h"
#include "ui/stats/create_stats_screen.h"
#include "ui/themes/themes_screen.h"
#include "ui/train/train_screen.h"

namespace Kora {
namespace {

// A builder that calls ScreenSite::Built finds only screens from earlier rows, so moving a row up
// can make it throw. ScreenManager looks screens up by their own screenId, so an id here should
// equal the one its screen sets, as "rated" and "run_summary" do.
constexpr ScreenRow kScreens[] = {
    {"game", BuildGameScreen, "game_screen.json"},
    {"color_select", BuildColorSelectScreen, "color_select.json"},
    {"main", BuildMainScreen, "home.json"},
    {"settings", BuildSettingsScreen, "settings.json"},
    {"rate_us", BuildRateUsScreen, "rate_us.json"},
    {"shop", BuildShopScreen, "shop.json"},
    {"level_select", BuildLevelScreen, "level_select.json"},
    {"mate_select", BuildMateScreen, "mate_select.json"},
    {"daily_challenge", BuildChallengeScreen, "challenge.json"},
    {"train", BuildTrainScreen, "train.json"},
    {"rated", BuildRatedScreen, "rated.json"},
    {"themes", BuildThemesScreen, "themes.json"},
    {"run_summary", BuildRunSummaryScreen, "run_summary.json"},
    {"editor", BuildEditorScreen, "editor.json"},
    {"stats", BuildStatsScreen, "stats.json"},
};

}  // namespace

// The span views static storage, so it stays valid for the whole program.
std::span<const ScreenRow> ScreenTable() { return kScreens; }

}  // namespace Kora
