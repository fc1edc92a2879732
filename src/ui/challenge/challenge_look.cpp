/*
 * Fills a ChallengeLook from an authored JSON file. The loader hands ReadLook to the shared
 * authored-file reader, and ReadLook walks the sections for colours, type sizes, layout, motion,
 * texts and icons. Each section pairs a JSON key with the address of the field it fills, so a new
 * field needs both its default in the struct and its key here.
 */
#include "ui/challenge/challenge_look.h"

#include "platform/authored/authored_file.h"
#include "platform/core/assets_folder.h"
#include "ui/widgets/look_fields.h"
#include "ui/widgets/page_grid_look.h"

namespace Kora {
namespace {

using namespace Widgets;

void ReadLook(Fields& json, ChallengeLook& look) {
  auto& c = look.colours;
  json.Section("colours", [&](Fields& colours) {
    // The palette is the base part of Colours: the shared helper reads its keys, and the list
    // below adds the calendar's own from the same section. Type, layout and texts are split the
    // same way.
    ReadPalette(colours, c);
    Each<Chess::Game::Colour>(colours, ColourValue,
                              {{"lockedText", &c.lockedText}, {"lockedButton", &c.lockedButton},
                               {"field", &c.field}, {"dim", &c.dim}});
  });
  json.Section("type", [&](Fields& type) {
    ReadTypeScale(type, look.type);
    Each<float>(type, TypeSize, {{"heading", &look.type.heading}, {"number", &look.type.number}});
  });
  auto& l = look.layout;
  json.Section("layout", [&](Fields& layout) {
    ReadPageGrid(layout, l);
    Each<float>(layout, Length,
                {{"iconSize", &l.iconSize}, {"todayCentre", &l.todayCentre}, {"jumpCentre", &l.jumpCentre},
                 {"cardWidth", &l.cardWidth}, {"cardRadius", &l.cardRadius},
                 {"buttonHeight", &l.buttonHeight}, {"closeSize", &l.closeSize}, {"closeInset", &l.closeInset},
                 {"closeIconSize", &l.closeIconSize}});
    TextRoom(layout, "cardHeight", l.cardHeight);
  });
  json.Section("motion", [&](Fields& motion) {
    Seconds(motion, "panelSeconds", look.motion.panelSeconds);
    EaseValue(motion, "panelEase", look.motion.panelEase);
    Seconds(motion, "jumpDelay", look.motion.jumpDelay);
  });
  auto& x = look.texts;
  json.Section("texts", [&](Fields& texts) {
    ReadPageJump(texts, x);
    Each<std::string>(texts, TextValue,
                      {{"title", &x.title}, {"rangePrefix", &x.rangePrefix}, {"todayPrefix", &x.todayPrefix},
                       {"playedTitle", &x.playedTitle}, {"playedBody", &x.playedBody}, {"yes", &x.yes},
                       {"more", &x.more}});
  });
  auto& i = look.icons;
  json.Section("icons", [&](Fields& icons) {
    // Five icons are authored here, as paths kept as plain text; nothing in this step opens the
    // files.
    Each<std::string>(icons, TextValue,
                      {{"tick", &i.tick}, {"lock", &i.lock}, {"previous", &i.previous}, {"close", &i.close}, {"ring", &i.ring}});
  });
}

}  // namespace

std::filesystem::path ChallengeLookAssetPath() { return Platform::AssetsFolder() / "ui" / "challenge.json"; }

// No fallback look is passed, so the defaults are the member initialisers of ChallengeLook.
ChallengeLook LoadChallengeLook(const std::filesystem::path& file) {
  return Platform::Authored::LoadAuthored<ChallengeLook>(file, "challenge calendar", ReadLook);
}

}  // namespace Kora
