#include "ui/challenge/challenge_look.h"

#include "platform/core/assets_folder.h"
#include "ui/widgets/look_json.h"

namespace Kora {
namespace {

using Widgets::Json;
using Widgets::Read;
using Widgets::Section;

void ReadLook(const Json& json, ChallengeLook& look) {
  const Json& c = Section(json, "colours");
  for (auto [key, value] : {std::pair{"surface", &look.colours.surface}, {"text", &look.colours.text},
                            {"secondaryText", &look.colours.secondaryText}, {"accent", &look.colours.accent},
                            {"lockedText", &look.colours.lockedText}, {"lockedButton", &look.colours.lockedButton},
                            {"field", &look.colours.field}, {"onAccent", &look.colours.onAccent},
                            {"dim", &look.colours.dim}})
    Read(c, key, *value);
  const Json& t = Section(json, "type");
  for (auto [key, value] : {std::pair{"title", &look.type.title}, {"heading", &look.type.heading},
                            {"number", &look.type.number}, {"body", &look.type.body}, {"caption", &look.type.caption}})
    Read(t, key, *value);
  const Json& l = Section(json, "layout");
  auto& layout = look.layout;
  for (auto [key, value] :
       {std::pair{"titleCentre", &layout.titleCentre}, {"arrowsCentre", &layout.arrowsCentre},
        {"arrowSize", &layout.arrowSize}, {"gridTop", &layout.gridTop}, {"cellSize", &layout.cellSize},
        {"cellSpacing", &layout.cellSpacing}, {"buttonRadius", &layout.buttonRadius}, {"iconSize", &layout.iconSize},
        {"todayCentre", &layout.todayCentre}, {"jumpCentre", &layout.jumpCentre},
        {"fieldWidth", &layout.fieldWidth}, {"goWidth", &layout.goWidth}, {"rowHeight", &layout.rowHeight},
        {"rowGap", &layout.rowGap}, {"margin", &layout.margin}, {"cardWidth", &layout.cardWidth},
        {"cardHeight", &layout.cardHeight}, {"cardRadius", &layout.cardRadius}, {"buttonHeight", &layout.buttonHeight}})
    Read(l, key, *value);
  Read(l, "columns", layout.columns);
  if (layout.columns < 1) throw Widgets::MalformedLook("\"columns\" must be at least 1");
  const Json& m = Section(json, "motion");
  Read(m, "panelSeconds", look.motion.panelSeconds);
  Read(m, "panelEase", look.motion.panelEase);
  Read(m, "jumpDelay", look.motion.jumpDelay);
  const Json& x = Section(json, "texts");
  for (auto [key, value] : {std::pair{"title", &look.texts.title}, {"rangePrefix", &look.texts.rangePrefix},
                            {"todayPrefix", &look.texts.todayPrefix}, {"pageLabel", &look.texts.pageLabel},
                            {"go", &look.texts.go}, {"playedTitle", &look.texts.playedTitle},
                            {"playedBody", &look.texts.playedBody}, {"yes", &look.texts.yes}, {"more", &look.texts.more}})
    Read(x, key, *value);
  const Json& i = Section(json, "icons");
  Read(i, "tick", look.icons.tick);
  Read(i, "lock", look.icons.lock);
  Read(i, "previous", look.icons.previous);
}

}  // namespace

std::filesystem::path ChallengeLookAssetPath() { return Platform::AssetsFolder() / "ui" / "challenge.json"; }

ChallengeLook LoadChallengeLook(const std::filesystem::path& file) {
  return Widgets::LoadLook<ChallengeLook>(file, "challenge calendar", ReadLook);
}

}  // namespace Kora
