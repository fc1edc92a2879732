/*
 * Fills a GraphLook from its JSON file by pairing each key with the field it sets, over the
 * defaults in the struct.
 */
#include "ui/graph/graph_look.h"

#include "platform/authored/authored_file.h"
#include "platform/core/assets_folder.h"
#include "ui/widgets/look_fields.h"

namespace Kora {
namespace {

using namespace Widgets;

// A field added to GraphLook can be authored only once it has an entry here; until then it keeps
// its default.
void ReadLook(Fields& json, GraphLook& look) {
  Each<Chess::Game::Colour>(json, ColourValue,
                            {{"greaterScoreColor", &look.greaterScoreColor}, {"lowerScoreColor", &look.lowerScoreColor},
                             {"dotConnectorColor", &look.dotConnectorColor}, {"labelColor", &look.labelColor},
                             {"emptyColor", &look.emptyColor}});
  json.Text("emptyText", look.emptyText);
  json.Text("circleSprite", look.circleSprite);
  // Besides the scores' text, this size sets the height of the label template and the text size of
  // the empty notice.
  TypeSize(json, "labelSize", look.labelSize);
  Each<float>(json, Length,
              {{"dotSize", &look.dotSize}, {"lineWidth", &look.lineWidth}, {"labelRise", &look.labelRise},
               {"insetLeft", &look.insetLeft}, {"insetRight", &look.insetRight}, {"insetBottom", &look.insetBottom},
               {"insetTop", &look.insetTop}});
}

}  // namespace

std::filesystem::path GraphLookAssetPath() { return Platform::AssetsFolder() / "ui" / "graph.json"; }

GraphLook LoadGraphLook(const std::filesystem::path& file) {
  return Platform::Authored::LoadAuthored<GraphLook>(file, "score graph", ReadLook);
}

}  // namespace Kora
