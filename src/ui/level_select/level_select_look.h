#pragma once
#include <filesystem>
#include <string>

#include "ui/widgets/page_grid_look.h"
#include "ui/widgets/palette.h"
#include "ui/widgets/type_scale.h"
#include "view/colour.h"

namespace Kora {

// The authored look of the level pages: colours, type sizes, layout lengths (canvas units of the
// 540×960 reference), texts and icons.
struct LevelSelectLook {
  struct Colours : Widgets::Palette {
    Chess::Game::Colour lockedText{0x6B / 255.0f, 0x73 / 255.0f, 0x84 / 255.0f, 1.0f};
    Chess::Game::Colour lockedButton{0x25 / 255.0f, 0x2A / 255.0f, 0x33 / 255.0f, 1.0f};
    Chess::Game::Colour star{0xF4 / 255.0f, 0xC5 / 255.0f, 0x42 / 255.0f, 1.0f};
    Chess::Game::Colour emptyStar{0x4A / 255.0f, 0x51 / 255.0f, 0x60 / 255.0f, 1.0f};
    Chess::Game::Colour field{0x3A / 255.0f, 0x41 / 255.0f, 0x4F / 255.0f, 1.0f};
    Chess::Game::Colour mastery{0xF4 / 255.0f, 0xC5 / 255.0f, 0x42 / 255.0f, 1.0f};
  } colours;

  struct Type : Widgets::TypeScale {
    float number = 30.0f;
  } type;

  struct Layout : Widgets::PageGridLayout {
    float starSize = 18.0f;
    float starGap = 2.0f;
    float tickSize = 22.0f;
    float lockSize = 20.0f;
    float masterySize = 22.0f;
    // The row of the page field, its button and the page count.
    float jumpCentre = 872.0f;
  } layout;

  struct Texts : Widgets::PageJumpTexts {
    // Followed by the group's number, from 1.
    std::string titlePrefix = "Mate ";
    std::string bookmarksTitle = "Bookmarks";
    std::string ownGroupTitle = "My problems";
    // The range of the page shown between the arrows: "Levels 41\u201360".
    std::string rangePrefix = "Levels ";
    std::string noBookmarks = "No bookmarks yet\nBookmark a level in the game\nto find it here";
  } texts;

  struct Icons {
    std::string star = "icons/star.svg";
    std::string lock = "icons/lock.svg";
    std::string bookmark = "icons/bookmark-filled.svg";
    // Over the notice of a group without bookmarks.
    std::string emptyBookmark = "icons/bookmark.svg";
    std::string previous = "icons/back.svg";
    // Every main defence of the level mated.
    std::string mastery = "icons/shield.svg";
    // The next-page arrow is this one turned half a turn.
  } icons;
};

// "ui/level_select.json" in the assets folder.
std::filesystem::path LevelSelectLookAssetPath();

// A field the file leaves out keeps its default; a missing or malformed file gives the defaults and
// one log line.
LevelSelectLook LoadLevelSelectLook(const std::filesystem::path& file = LevelSelectLookAssetPath());

}  // namespace Kora
