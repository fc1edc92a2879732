#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/tween/ease.h"
#include "ui/widgets/palette.h"
#include "ui/widgets/type_scale.h"
#include "view/colour.h"

namespace Kora {

// One round icon button of an in-game panel: what it does, its icon and its caption.
struct PanelButtonLook {
  // One of the game screen's actions (its table, GameScreen::FindAction): "hint", "retry", "why", ….
  std::string action;
  std::string icon;
  std::string label;
  // Filled with the accent colour: the panel's main way on.
  bool primary = false;
};

struct PanelLook {
  std::string name;
  std::vector<PanelButtonLook> buttons;
};

// A movement of the screen: how long it takes and how it eases.
struct Motion {
  float seconds = 0.3f;
  Runtime::Ease ease = Runtime::Ease::OutQuad;
};

// The authored look of the game screen: colours, type sizes, layout lengths (canvas units of the
// 540×960 reference), texts, panels and their buttons, and its movements. Where the parts go on a
// canvas of any shape is game_screen_layout's.
struct GameScreenLook {
  struct Colours : Widgets::Palette {
    Chess::Game::Colour positive{0x58 / 255.0f, 0xB3 / 255.0f, 0x68 / 255.0f, 1.0f};
    Chess::Game::Colour negative{0xE2 / 255.0f, 0x5D / 255.0f, 0x5D / 255.0f, 1.0f};
    Chess::Game::Colour star{0xF4 / 255.0f, 0xC5 / 255.0f, 0x42 / 255.0f, 1.0f};
    Chess::Game::Colour emptyStar{0x4A / 255.0f, 0x51 / 255.0f, 0x60 / 255.0f, 1.0f};
    Chess::Game::Colour dim{0.0f, 0.0f, 0.0f, 0xB3 / 255.0f};
    Chess::Game::Colour graphPanel{0x2A / 255.0f, 0x30 / 255.0f, 0x3C / 255.0f, 0x80 / 255.0f};
    // The tiles of the promotion choice, light enough for both colours of pieces.
    Chess::Game::Colour choiceTile{0xEE / 255.0f, 0xEE / 255.0f, 0xD2 / 255.0f, 1.0f};
    // A try's row on the Tries panel, over the panel's surface.
    Chess::Game::Colour tryRow{0x3A / 255.0f, 0x41 / 255.0f, 0x50 / 255.0f, 1.0f};
  } colours;

  struct Type : Widgets::TypeScale {
    float message = 24.0f;
  } type;

  // Lengths of the standing reference; lying, the same lengths build the column beside the board.
  struct Layout {
    float margin = 24.0f;
    // Between the board and the canvas's sides, standing.
    float boardMargin = 20.0f;
    // The column beside the board, lying: the board gives up height before the column is narrower
    // than the first, and the column grows no wider than the second.
    float sideColumnMin = 420.0f;
    float sideColumnMax = 540.0f;
    float topRowCentre = 56.0f;
    float captionCentre = 112.0f;
    // Room for the caption's lines: a longer one ends with "…".
    float captionHeight = 44.0f;
    float captionLines = 2.0f;
    float hintPillWidth = 88.0f;
    float hintPillHeight = 44.0f;
    float statusGap = 12.0f;
    float statusHeight = 36.0f;
    float messageGap = 8.0f;
    float messageHeight = 84.0f;
    float messageBorder = 2.0f;
    // The move list's row, between the status row and the band, and its two step buttons.
    float moveListHeight = 40.0f;
    float moveListGap = 8.0f;
    float stepButtonSize = 40.0f;
    float buttonSize = 64.0f;
    float iconSize = 28.0f;
    float buttonLabelHeight = 24.0f;
    // Room under the buttons for the advert banner.
    float panelBottom = 48.0f;
    float starSize = 32.0f;
    float starSpacing = 8.0f;
    float promotionCardWidth = 456.0f;
    float promotionCardHeight = 200.0f;
    float promotionChoiceSize = 96.0f;
    float cardRadius = 24.0f;
    float buttonRadius = 16.0f;
    // The Tries panel: its inner margin, the close button, the tallest row of a try.
    float triesPadding = 12.0f;
    float triesCloseSize = 40.0f;
    float tryRowHeight = 44.0f;
  } layout;

  struct Texts {
    std::string promotionTitle = "Promote to";
    std::string counterSeparator = "/";
    // The side-to-move line of a free game.
    std::string whiteToMove = "White to Move";
    std::string blackToMove = "Black to Move";
    // The message bar's word for a solved puzzle or challenge.
    std::string solved = "Checkmate";
    // Between the motif tags under it.
    std::string tagSeparator = " \u00b7 ";
    std::string triesTitle = "Tries";
    std::string triesProving = "Proving the tries\u2026";
    std::string triesNone = "No tempting first move fails here";
    // Under a move being typed on the keyboard, and when Enter finds no move of that name.
    std::string typedMoveHelp = "Enter plays \u00b7 Backspace edits \u00b7 Esc clears";
    std::string typedMoveRefused = "No such move here";
    // The message bar's line when the solution is shown: a mate after it earns nothing.
    std::string solutionShown = "Solution shown:\nsolving it now earns no stars";
  } texts;

  struct Motions {
    Motion panel;
    Motion message;
    Motion banner;
    Motion graph;
    Motion star{0.15f, Runtime::Ease::OutBack};
    Motion promotionOpen{0.25f, Runtime::Ease::OutBack};
    Motion promotionClose{0.3f, Runtime::Ease::OutBounce};
    // The choice's dim and card fade with the card's scale, but always one way.
    Runtime::Ease promotionFadeEase = Runtime::Ease::OutQuad;
    float starsDelay = 0.01f;
    float promotionClosedScale = 0.3f;
  } motion;

  std::vector<PanelLook> panels;
  std::string hintIcon = "icons/hint.svg";
  std::string bookmarkIcon = "icons/bookmark.svg";
  std::string bookmarkTickIcon = "icons/bookmark-filled.svg";
  std::string starIcon = "icons/star.svg";
  std::string emptyStarIcon = "icons/star-empty.svg";
  std::string closeIcon = "icons/close.svg";
  // Pointing right; turned, it steps back.
  std::string stepForwardIcon = "icons/chevron.svg";
};

// "ui/game_screen.json" in the assets folder.
std::filesystem::path GameScreenLookAssetPath();

// The look in the file; a field the file leaves out keeps its default. A missing or malformed file
// gives the defaults, without panels, and one log line; nothing here throws.
GameScreenLook LoadGameScreenLook(const std::filesystem::path& file = GameScreenLookAssetPath());

}  // namespace Kora
