#include "ui/graph/graph_look.h"

#include "platform/core/assets_folder.h"
#include "ui/widgets/look_json.h"

namespace Kora {
namespace {

void ReadLook(const Widgets::Json& json, GraphLook& look) {
  using Widgets::Read;
  Read(json, "greaterScoreColor", look.greaterScoreColor);
  Read(json, "lowerScoreColor", look.lowerScoreColor);
  Read(json, "dotConnectorColor", look.dotConnectorColor);
  Read(json, "labelColor", look.labelColor);
  Read(json, "emptyText", look.emptyText);
  Read(json, "emptyColor", look.emptyColor);
  Read(json, "circleSprite", look.circleSprite);
  for (auto [key, value] : {std::pair{"dotSize", &look.dotSize}, {"lineWidth", &look.lineWidth},
                            {"labelSize", &look.labelSize}, {"labelRise", &look.labelRise},
                            {"insetLeft", &look.insetLeft}, {"insetRight", &look.insetRight},
                            {"insetBottom", &look.insetBottom}, {"insetTop", &look.insetTop}})
    Read(json, key, *value);
}

}  // namespace

std::filesystem::path GraphLookAssetPath() { return Platform::AssetsFolder() / "ui" / "graph.json"; }

GraphLook LoadGraphLook(const std::filesystem::path& file) {
  return Widgets::LoadLook<GraphLook>(file, "score graph", ReadLook);
}

}  // namespace Kora
