/*
 * Fills a MateSelectLook from the group list's JSON file. LoadMateSelectLook passes the reader to
 * the shared loader, and the reader copies each section into the matching fields.
 */
#include "ui/mate_select/mate_select_look.h"

#include "platform/core/assets_folder.h"
#include "ui/widgets/look_json.h"

namespace Kora {
namespace {

using namespace Widgets;

void ReadMateSelectLook(const Json& json, MateSelectLook& look) {
  const Json& colours = Section(json, "colours");
  auto& c = look.colours;
  // The palette reader handles the inherited colours; the three added by this look follow from the
  // same section.
  ReadPalette(colours, c);
  ReadEach<Chess::Game::Colour>(colours,
                                {{"background", &c.background}, {"track", &c.track}, {"quietButton", &c.quietButton}});

  // Type has no shared base here, so all of its sizes are listed.
  ReadEach<float>(Section(json, "type"), {{"title", &look.type.title}, {"entryTitle", &look.type.entryTitle},
                                          {"caption", &look.type.caption}});

  auto& l = look.layout;
  // Keys are independent: a file that gives only "entryHeight" leaves "entrySpacing" at 20.
  ReadEach<float>(Section(json, "layout"),
       {{"margin", &l.margin}, {"titleCentre", &l.titleCentre}, {"listTop", &l.listTop},
        {"entryHeight", &l.entryHeight}, {"entrySpacing", &l.entrySpacing}, {"entryPadding", &l.entryPadding},
        {"cardRadius", &l.cardRadius}, {"playSize", &l.playSize}, {"bookmarkSize", &l.bookmarkSize},
        {"iconSize", &l.iconSize}, {"buttonGap", &l.buttonGap}, {"barHeight", &l.barHeight}});

  const Json& texts = Section(json, "texts");
  Read(texts, "title", look.texts.title);
  Read(texts, "entryPrefix", look.texts.entryPrefix);

  // The file groups the icons in a section although the struct holds them directly, so "play" sets
  // playIcon.
  const Json& icons = Section(json, "icons");
  Read(icons, "play", look.playIcon);
  Read(icons, "bookmark", look.bookmarkIcon);
}

}  // namespace

std::filesystem::path MateSelectLookAssetPath() { return Platform::AssetsFolder() / "ui" / "mate_select.json"; }

MateSelectLook LoadMateSelectLook(const std::filesystem::path& file) {
  return Widgets::LoadLook<MateSelectLook>(file, "group list look", ReadMateSelectLook);
}

}  // namespace Kora
