/*
 * Reads the group list's look from a JSON file. LoadMateSelectLook passes ReadMateSelectLook to
 * the authored-file loader, which runs it on the file's fields and the look to fill. Each section
 * pairs a field name with the address of the member it sets, and one reader handles all the pairs
 * of a call.
 */
#include "ui/mate_select/mate_select_look.h"

#include "platform/authored/authored_file.h"
#include "platform/core/assets_folder.h"
#include "ui/widgets/look_fields.h"

namespace Kora {
namespace {

using namespace Widgets;

// The quoted names are the file's format: after renaming one here, files with the old name no
// longer set that member. A new member needs its own pair before a file can change it.
void ReadMateSelectLook(Fields& json, MateSelectLook& look) {
  auto& c = look.colours;
  json.Section("colours", [&](Fields& colours) {
    // Fills the colours inherited from Palette; the pairs after it cover those the list adds.
    ReadPalette(colours, c);
    Each<Chess::Game::Colour>(colours, ColourValue,
                              {{"background", &c.background}, {"track", &c.track}, {"quietButton", &c.quietButton}});
  });
  json.Section("type", [&](Fields& type) {
    Each<float>(type, TypeSize,
                {{"title", &look.type.title}, {"entryTitle", &look.type.entryTitle}, {"caption", &look.type.caption}});
  });
  auto& l = look.layout;
  json.Section("layout", [&](Fields& layout) {
    Each<float>(layout, Length,
                {{"margin", &l.margin}, {"titleCentre", &l.titleCentre}, {"listTop", &l.listTop},
                 {"entryHeight", &l.entryHeight}, {"entrySpacing", &l.entrySpacing}, {"entryPadding", &l.entryPadding},
                 {"cardRadius", &l.cardRadius}, {"playSize", &l.playSize}, {"bookmarkSize", &l.bookmarkSize},
                 {"iconSize", &l.iconSize}, {"buttonGap", &l.buttonGap}, {"barHeight", &l.barHeight},
                 {"maxContentWidth", &l.maxContentWidth}});
  });
  json.Section("texts", [&](Fields& texts) {
    Each<std::string>(texts, TextValue, {{"title", &look.texts.title}, {"entryPrefix", &look.texts.entryPrefix},
                                            {"mastered", &look.texts.mastered}, {"ownGroup", &look.texts.ownGroup}});
  });
  // The icon paths lie directly in the look, though the file groups them in a section.
  json.Section("icons", [&](Fields& icons) {
    Each<std::string>(icons, TextValue, {{"play", &look.playIcon}, {"bookmark", &look.bookmarkIcon}});
  });
}

}  // namespace

std::filesystem::path MateSelectLookAssetPath() { return Platform::AssetsFolder() / "ui" / "mate_select.json"; }

MateSelectLook LoadMateSelectLook(const std::filesystem::path& file) {
  return Platform::Authored::LoadAuthored<MateSelectLook>(file, "group list look", ReadMateSelectLook);
}

}  // namespace Kora
