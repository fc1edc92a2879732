/*
 * Fills a LevelSelectLook from the JSON file of the level pages. The load function hands ReadLook
 * to the shared look loader, and ReadLook goes through the document section by section: shared
 * Widgets readers take the fields each struct inherits, and key lists take the fields it adds.
 */
#include "ui/level_select/level_select_look.h"

#include "platform/core/assets_folder.h"
#include "ui/widgets/look_json.h"
#include "ui/widgets/page_grid_look.h"

namespace Kora {
namespace {

using Widgets::Json;
using Widgets::Read;
using Widgets::ReadEach;
using Widgets::ReadPalette;
using Widgets::Section;

void ReadLook(const Json& json, LevelSelectLook& look) {
  const Json& colours = Section(json, "colours");
  auto& c = look.colours;
  ReadPalette(colours, c);
  // Each key is paired with a pointer into `look`. A field added to the struct needs a pair as
  // well, or the file has no way to change its default.
  ReadEach<Chess::Game::Colour>(colours, {{"lockedText", &c.lockedText}, {"lockedButton", &c.lockedButton},
                                          {"star", &c.star}, {"emptyStar", &c.emptyStar}, {"field", &c.field}});
  const Json& type = Section(json, "type");
  Widgets::ReadTypeScale(type, look.type);
  // The button number's size lies in the same "type" object as the shared scale.
  Read(type, "number", look.type.number);
  const Json& layout = Section(json, "layout");
  auto& l = look.layout;
  Widgets::ReadPageGrid(layout, l);
  ReadEach<float>(layout, {{"starSize", &l.starSize}, {"starGap", &l.starGap}, {"tickSize", &l.tickSize},
                           {"lockSize", &l.lockSize}, {"jumpCentre", &l.jumpCentre}});
  const Json& texts = Section(json, "texts");
  auto& x = look.texts;
  Widgets::ReadPageJump(texts, x);
  ReadEach<std::string>(texts, {{"titlePrefix", &x.titlePrefix}, {"bookmarksTitle", &x.bookmarksTitle},
                                {"rangePrefix", &x.rangePrefix}, {"noBookmarks", &x.noBookmarks}});
  auto& i = look.icons;
  ReadEach<std::string>(Section(json, "icons"), {{"star", &i.star}, {"lock", &i.lock}, {"bookmark", &i.bookmark},
                                                 {"emptyBookmark", &i.emptyBookmark}, {"previous", &i.previous}});
}

}  // namespace

// As the default argument of LoadLevelSelectLook it runs at each call that names no file.
std::filesystem::path LevelSelectLookAssetPath() { return Platform::AssetsFolder() / "ui" / "level_select.json"; }

LevelSelectLook LoadLevelSelectLook(const std::filesystem::path& file) {
  return Widgets::LoadLook<LevelSelectLook>(file, "level pages", ReadLook);
}

}  // namespace Kora
