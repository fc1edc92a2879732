#include "ui/level_select/level_select_look.h"

#include "platform/core/assets_folder.h"
#include "ui/widgets/look_json.h"

namespace Kora {
namespace {

using Widgets::Json;
using Widgets::Read;
using Widgets::Section;

void ReadLook(const Json& json, LevelSelectLook& look) {
  const Json& colours = Section(json, "colours");
  auto& c = look.colours;
  for (auto [key, value] : {std::pair{"surface", &c.surface}, {"text", &c.text}, {"secondaryText", &c.secondaryText},
                            {"accent", &c.accent}, {"onAccent", &c.onAccent}, {"lockedText", &c.lockedText},
                            {"lockedButton", &c.lockedButton}, {"star", &c.star}, {"emptyStar", &c.emptyStar},
                            {"field", &c.field}})
    Read(colours, key, *value);
  const Json& type = Section(json, "type");
  auto& t = look.type;
  for (auto [key, value] : {std::pair{"title", &t.title}, {"number", &t.number}, {"body", &t.body}, {"caption", &t.caption}})
    Read(type, key, *value);
  const Json& layout = Section(json, "layout");
  auto& l = look.layout;
  for (auto [key, value] :
       {std::pair{"margin", &l.margin}, {"titleCentre", &l.titleCentre}, {"arrowsCentre", &l.arrowsCentre},
        {"arrowSize", &l.arrowSize}, {"gridTop", &l.gridTop}, {"cellSize", &l.cellSize}, {"cellSpacing", &l.cellSpacing},
        {"buttonRadius", &l.buttonRadius}, {"starSize", &l.starSize}, {"starGap", &l.starGap}, {"tickSize", &l.tickSize},
        {"lockSize", &l.lockSize}, {"jumpCentre", &l.jumpCentre}, {"fieldWidth", &l.fieldWidth},
        {"goWidth", &l.goWidth}, {"rowHeight", &l.rowHeight}, {"rowGap", &l.rowGap}})
    Read(layout, key, *value);
  Read(layout, "columns", l.columns);
  if (l.columns < 1) throw Widgets::MalformedLook("\"columns\" must be at least 1");
  const Json& texts = Section(json, "texts");
  auto& x = look.texts;
  for (auto [key, value] : {std::pair{"titlePrefix", &x.titlePrefix}, {"bookmarksTitle", &x.bookmarksTitle},
                            {"rangePrefix", &x.rangePrefix}, {"pageLabel", &x.pageLabel}, {"go", &x.go},
                            {"noBookmarks", &x.noBookmarks}})
    Read(texts, key, *value);
  const Json& icons = Section(json, "icons");
  auto& i = look.icons;
  for (auto [key, value] : {std::pair{"star", &i.star}, {"lock", &i.lock}, {"bookmark", &i.bookmark},
                            {"emptyBookmark", &i.emptyBookmark}, {"previous", &i.previous}})
    Read(icons, key, *value);
}

}  // namespace

std::filesystem::path LevelSelectLookAssetPath() { return Platform::AssetsFolder() / "ui" / "level_select.json"; }

LevelSelectLook LoadLevelSelectLook(const std::filesystem::path& file) {
  return Widgets::LoadLook<LevelSelectLook>(file, "level pages", ReadLook);
}

}  // namespace Kora
