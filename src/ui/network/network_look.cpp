/*
 * Reads the look of the connectivity check from JSON into a NetworkLook. LoadNetworkLook hands
 * ReadNetworkLook to the shared loader, and the reader goes through the file section by section,
 * writing straight into the fields of the look it is given. The key strings are the file's format,
 * so renaming one here means renaming it in the JSON too.
 */
#include "ui/network/network_look.h"

#include "platform/core/assets_folder.h"
#include "ui/widgets/look_json.h"

namespace Chess::Game {
namespace {

using namespace Kora::Widgets;

void ReadNetworkLook(const Json& json, NetworkLook& look) {
  Read(json, "checkAboveLevelIndex", look.checkAboveLevelIndex);
  Read(json, "sortingOrder", look.sortingOrder);

  const Json& colours = Section(json, "colours");
  auto& c = look.colours;
  // The shared palette and this panel's two extra colours come from the same "colours" section.
  ReadPalette(colours, c);
  ReadEach<Colour>(colours, {{"dim", &c.dim}, {"icon", &c.icon}});

  const Json& type = Section(json, "type");
  Read(type, "heading", look.type.heading);
  Read(type, "body", look.type.body);

  auto& l = look.layout;
  // Each pair ties a key to the address of the field it fills; a new length needs a pair here as
  // well as a field.
  ReadEach<float>(Section(json, "layout"),
       {{"cardWidth", &l.cardWidth}, {"cardPadding", &l.cardPadding}, {"cardRadius", &l.cardRadius},
        {"iconSize", &l.iconSize}, {"headingHeight", &l.headingHeight}, {"bodyHeight", &l.bodyHeight},
        {"gap", &l.gap}, {"buttonWidth", &l.buttonWidth}, {"buttonHeight", &l.buttonHeight},
        {"buttonRadius", &l.buttonRadius}});

  const Json& texts = Section(json, "texts");
  Read(texts, "title", look.texts.title);
  Read(texts, "body", look.texts.body);
  Read(texts, "retry", look.texts.retry);
  // The icon path, like the level limit and sorting order, sits at the top level of the file and
  // not in a section.
  Read(json, "icon", look.icon);

  const Json& motion = Section(json, "motion");
  Read(motion, "openSeconds", look.motion.openSeconds);
  Read(motion, "openEase", look.motion.openEase);
  Read(motion, "closedScale", look.motion.closedScale);
  Read(motion, "dimSeconds", look.motion.dimSeconds);
}

}  // namespace

std::filesystem::path NetworkLookAssetPath() { return Platform::AssetsFolder() / "ui" / "network.json"; }

NetworkLook LoadNetworkLook(const std::filesystem::path& file) {
  return LoadLook<NetworkLook>(file, "network look", ReadNetworkLook);
}

}  // namespace Chess::Game
