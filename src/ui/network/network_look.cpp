/*
 * Reads the look of the connectivity check from its JSON file into a NetworkLook. The loader is
 * handed ReadNetworkLook, which goes through the file section by section and ties each key to the
 * field it fills.
 */
#include "ui/network/network_look.h"

#include "platform/authored/authored_file.h"
#include "platform/core/assets_folder.h"
#include "ui/widgets/look_fields.h"

namespace Chess::Game {
namespace {

using namespace Kora::Widgets;

// Every reader gets the field itself as its target, so the defaults in NetworkLook stand for keys
// the file omits. A new field needs an entry here, or the file can't change it.
void ReadNetworkLook(Fields& json, NetworkLook& look) {
  // Starts at 0, so the file can't ask for a check on level index 0: the index must be above the
  // limit.
  json.Number("checkAboveLevelIndex", look.checkAboveLevelIndex, 0, 100000);
  json.Number("sortingOrder", look.sortingOrder, -1000, 1000);
  json.Section("colours", [&](Fields& colours) {
    ReadPalette(colours, look.colours);
    // These two colours are NetworkLook's own additions to the shared palette, which ReadPalette
    // handles.
    Each<Colour>(colours, ColourValue, {{"dim", &look.colours.dim}, {"icon", &look.colours.icon}});
  });
  json.Section("type", [&](Fields& type) {
    Each<float>(type, TypeSize, {{"heading", &look.type.heading}, {"body", &look.type.body}});
  });
  auto& l = look.layout;
  json.Section("layout", [&](Fields& layout) {
    Each<float>(layout, Length,
                {{"cardWidth", &l.cardWidth}, {"cardPadding", &l.cardPadding}, {"cardRadius", &l.cardRadius},
                 {"iconSize", &l.iconSize},
                 {"gap", &l.gap}, {"buttonWidth", &l.buttonWidth}, {"buttonHeight", &l.buttonHeight},
                 {"buttonRadius", &l.buttonRadius}});
    // The heights of text rows go through a reader of their own, TextRoom, not Length.
    Each<float>(layout, TextRoom, {{"headingHeight", &l.headingHeight}, {"bodyHeight", &l.bodyHeight}});
  });
  json.Section("texts", [&](Fields& texts) {
    Each<std::string>(texts, TextValue,
                      {{"title", &look.texts.title}, {"body", &look.texts.body}, {"retry", &look.texts.retry}});
  });
  json.Text("icon", look.icon);
  json.Section("motion", [&](Fields& motion) {
    Seconds(motion, "openSeconds", look.motion.openSeconds);
    EaseValue(motion, "openEase", look.motion.openEase);
    Share(motion, "closedScale", look.motion.closedScale);
    Seconds(motion, "dimSeconds", look.motion.dimSeconds);
  });
}

}  // namespace

std::filesystem::path NetworkLookAssetPath() { return Platform::AssetsFolder() / "ui" / "network.json"; }

NetworkLook LoadNetworkLook(const std::filesystem::path& file) {
  return Platform::Authored::LoadAuthored<NetworkLook>(file, "network look", ReadNetworkLook);
}

}  // namespace Chess::Game
