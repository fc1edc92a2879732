#pragma once
#include <filesystem>
#include <string>

#include "ui/widgets/palette.h"
#include "view/colour.h"

namespace Kora {

// The authored look of the group list: colours, type sizes, layout lengths (canvas units of the
// 540×960 reference), texts and icons.
struct MateSelectLook {
  struct Colours : Widgets::Palette {
    Chess::Game::Colour background{0x1E / 255.0f, 0x22 / 255.0f, 0x2B / 255.0f, 1.0f};
    // The empty part of a progress bar, and the round bookmark button on a card.
    Chess::Game::Colour track{0x4A / 255.0f, 0x51 / 255.0f, 0x60 / 255.0f, 1.0f};
    Chess::Game::Colour quietButton{0x3A / 255.0f, 0x41 / 255.0f, 0x4F / 255.0f, 1.0f};
  } colours;

  struct Type {
    float title = 40.0f;
    float entryTitle = 30.0f;
    float caption = 16.0f;
  } type;

  struct Layout {
    float margin = 24.0f;
    float titleCentre = 56.0f;
    float listTop = 112.0f;
    float entryHeight = 136.0f;
    float entrySpacing = 20.0f;
    float entryPadding = 24.0f;
    float cardRadius = 24.0f;
    float playSize = 64.0f;
    float bookmarkSize = 56.0f;
    float iconSize = 28.0f;
    float buttonGap = 12.0f;
    float barHeight = 6.0f;
    // A card grows no wider than this; lying, the cards stand two to a row.
    float maxContentWidth = 492.0f;
  } layout;

  struct Texts {
    std::string title = "Puzzles";
    // Followed by the group's number, from 1.
    std::string entryPrefix = "Mate ";
    // After the group's count of mastered levels.
    std::string mastered = "mastered";
    // The player's own problems, in place of the prefix and number.
    std::string ownGroup = "My problems";
  } texts;

  std::string playIcon = "icons/play.svg";
  std::string bookmarkIcon = "icons/bookmark.svg";
};

// "ui/mate_select.json" in the assets folder.
std::filesystem::path MateSelectLookAssetPath();

// A field the file leaves out keeps its default; a missing or malformed file gives the defaults and
// one log line.
MateSelectLook LoadMateSelectLook(const std::filesystem::path& file = MateSelectLookAssetPath());

}  // namespace Kora
