#include "ui/challenge/challenge_look.h"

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

void ReadLook(const Json& json, ChallengeLook& look) {
  const Json& c = Section(json, "colours");
  ReadPalette(c, look.colours);
  ReadEach<Chess::Game::Colour>(c, {{"lockedText", &look.colours.lockedText}, {"lockedButton", &look.colours.lockedButton},
                                    {"field", &look.colours.field}, {"dim", &look.colours.dim}});
  const Json& t = Section(json, "type");
  Widgets::ReadTypeScale(t, look.type);
  Read(t, "heading", look.type.heading);
  Read(t, "number", look.type.number);
  const Json& l = Section(json, "layout");
  auto& layout = look.layout;
  Widgets::ReadPageGrid(l, layout);
  ReadEach<float>(l, {{"iconSize", &layout.iconSize}, {"todayCentre", &layout.todayCentre},
                      {"jumpCentre", &layout.jumpCentre}, {"cardWidth", &layout.cardWidth},
                      {"cardHeight", &layout.cardHeight}, {"cardRadius", &layout.cardRadius},
                      {"buttonHeight", &layout.buttonHeight}, {"closeSize", &layout.closeSize},
                      {"closeInset", &layout.closeInset}, {"closeIconSize", &layout.closeIconSize}});
  const Json& m = Section(json, "motion");
  Read(m, "panelSeconds", look.motion.panelSeconds);
  Read(m, "panelEase", look.motion.panelEase);
  Read(m, "jumpDelay", look.motion.jumpDelay);
  const Json& x = Section(json, "texts");
  Widgets::ReadPageJump(x, look.texts);
  ReadEach<std::string>(x, {{"title", &look.texts.title}, {"rangePrefix", &look.texts.rangePrefix},
                            {"todayPrefix", &look.texts.todayPrefix}, {"playedTitle", &look.texts.playedTitle},
                            {"playedBody", &look.texts.playedBody}, {"yes", &look.texts.yes}, {"more", &look.texts.more}});
  const Json& i = Section(json, "icons");
  Read(i, "tick", look.icons.tick);
  Read(i, "lock", look.icons.lock);
  Read(i, "previous", look.icons.previous);
  Read(i, "close", look.icons.close);
}

}  // namespace

std::filesystem::path ChallengeLookAssetPath() { return Platform::AssetsFolder() / "ui" / "challenge.json"; }

ChallengeLook LoadChallengeLook(const std::filesystem::path& file) {
  return Widgets::LoadLook<ChallengeLook>(file, "challenge calendar", ReadLook);
}

}  // namespace Kora
