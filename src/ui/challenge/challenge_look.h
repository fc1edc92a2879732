#pragma once
#include <filesystem>
#include <string>

#include "runtime/tween/ease.h"
#include "ui/widgets/page_grid_look.h"
#include "ui/widgets/palette.h"
#include "ui/widgets/type_scale.h"
#include "view/colour.h"

namespace Kora {

// The authored look of the challenge calendar and of the "played today" panel: colours, type sizes,
// lengths (canvas units of the 540×960 reference), texts and icons.
struct ChallengeLook {
  struct Colours : Widgets::Palette {
    Chess::Game::Colour lockedText{0x6B / 255.0f, 0x73 / 255.0f, 0x84 / 255.0f, 1.0f};
    Chess::Game::Colour lockedButton{0x24 / 255.0f, 0x29 / 255.0f, 0x33 / 255.0f, 1.0f};
    Chess::Game::Colour field{0x3A / 255.0f, 0x41 / 255.0f, 0x4F / 255.0f, 1.0f};
    Chess::Game::Colour dim{0.0f, 0.0f, 0.0f, 0.7f};
  } colours;

  struct Type : Widgets::TypeScale {
    float heading = 30.0f;
    float number = 30.0f;
  } type;

  struct Layout : Widgets::PageGridLayout {
    float iconSize = 22.0f;
    float todayCentre = 822.0f;
    // The row of the page field, its button and the page count.
    float jumpCentre = 880.0f;
    float cardWidth = 460.0f;
    float cardHeight = 300.0f;
    float cardRadius = 24.0f;
    float buttonHeight = 56.0f;
    // The played-today card's close button (a cross on its touch square), inset from the top-right
    // corner to sit level with the title.
    float closeSize = 56.0f;
    float closeInset = 18.0f;
    float closeIconSize = 32.0f;
  } layout;

  struct Motion {
    float panelSeconds = 0.3f;
    Runtime::Ease panelEase = Runtime::Ease::OutQuad;
    float jumpDelay = 0.3f;
  } motion;

  struct Texts : Widgets::PageJumpTexts {
    std::string title = "Daily challenge";
    // Followed by the page's range: "Challenges 41\u201360".
    std::string rangePrefix = "Challenges ";
    // Followed by today's challenge number.
    std::string todayPrefix = "Today: challenge ";
    std::string playedTitle = "Played today";
    std::string playedBody = "A new challenge opens tomorrow.\nOpen the calendar for past ones, or play more puzzles?";
    std::string yes = "Yes";
    std::string more = "More";
  } texts;

  struct Icons {
    std::string tick = "icons/check.svg";
    std::string lock = "icons/lock.svg";
    std::string previous = "icons/back.svg";
    std::string close = "icons/cross.svg";
    // Round today's day.
    std::string ring = "icons/ring.svg";
  } icons;
};

// "ui/challenge.json" in the assets folder.
std::filesystem::path ChallengeLookAssetPath();

// A key the file leaves out keeps its default; a missing or malformed file gives the defaults and one
// log line.
ChallengeLook LoadChallengeLook(const std::filesystem::path& file = ChallengeLookAssetPath());

}  // namespace Kora
