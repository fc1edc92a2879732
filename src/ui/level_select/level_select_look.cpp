/*
 * Loads the look of the level pages from an authored JSON file into LevelSelectLook, one section
 * per nested struct. LoadLevelSelectLook passes ReadLook to the shared loader; in each section but
 * the icons, a shared widget reader takes the base part first, then the keys that belong to these
 * pages alone are read.
 */
#include "ui/level_select/level_select_look.h"

#include "platform/authored/authored_file.h"
#include "platform/core/assets_folder.h"
#include "ui/widgets/look_fields.h"
#include "ui/widgets/page_grid_look.h"

namespace Kora {
namespace {

using namespace Widgets;

void ReadLook(Fields& json, LevelSelectLook& look) {
  // The tables below hold addresses inside `look`, so values land straight in the caller's struct.
  // A new field needs its own entry here; with only a member in the header, its default would stay
  // whatever the file says.
  auto& c = look.colours;
  json.Section("colours", [&](Fields& colours) {
    ReadPalette(colours, c);
    Each<Chess::Game::Colour>(colours, ColourValue,
                              {{"lockedText", &c.lockedText}, {"lockedButton", &c.lockedButton}, {"star", &c.star},
                               {"emptyStar", &c.emptyStar}, {"field", &c.field},
                               {"mastery", &c.mastery}});
  });
  json.Section("type", [&](Fields& type) {
    ReadTypeScale(type, look.type);
    TypeSize(type, "number", look.type.number);
  });
  auto& l = look.layout;
  json.Section("layout", [&](Fields& layout) {
    ReadPageGrid(layout, l);
    Each<float>(layout, Length,
                {{"starSize", &l.starSize}, {"starGap", &l.starGap}, {"tickSize", &l.tickSize},
                 {"lockSize", &l.lockSize}, {"masterySize", &l.masterySize}, {"jumpCentre", &l.jumpCentre}});
  });
  auto& x = look.texts;
  json.Section("texts", [&](Fields& texts) {
    ReadPageJump(texts, x);
    Each<std::string>(texts, TextValue,
                      {{"titlePrefix", &x.titlePrefix}, {"bookmarksTitle", &x.bookmarksTitle}, {"ownGroupTitle", &x.ownGroupTitle},
                       {"rangePrefix", &x.rangePrefix}, {"noBookmarks", &x.noBookmarks}});
  });
  auto& i = look.icons;
  json.Section("icons", [&](Fields& icons) {
    // Icons have no shared base to read first, so each path needs its entry in this table.
    Each<std::string>(icons, TextValue,
                      {{"star", &i.star}, {"lock", &i.lock}, {"bookmark", &i.bookmark},
                       {"emptyBookmark", &i.emptyBookmark}, {"previous", &i.previous}, {"mastery", &i.mastery}});
  });
}

}  // namespace

std::filesystem::path LevelSelectLookAssetPath() { return Platform::AssetsFolder() / "ui" / "level_select.json"; }

LevelSelectLook LoadLevelSelectLook(const std::filesystem::path& file) {
  return Platform::Authored::LoadAuthored<LevelSelectLook>(file, "level pages", ReadLook);
}

}  // namespace Kora
