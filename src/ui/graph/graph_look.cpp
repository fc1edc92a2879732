#include "ui/graph/graph_look.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "board_view/colour_text.h"
#include "platform/core/assets_folder.h"
#include "platform/core/log.h"

namespace Kora {
namespace {

using Json = nlohmann::json;

void ReadColour(const Json& json, const char* key, Chess::Game::Colour& colour) {
  const auto found = json.find(key);
  if (found == json.end()) return;
  const auto read = Chess::Game::ColourFromHex(found->get<std::string>());
  if (!read) throw std::invalid_argument(std::string("\"") + key + "\" is not a colour \"#RRGGBB[AA]\"");
  colour = *read;
}

template <typename Value>
void Read(const Json& json, const char* key, Value& value) {
  if (const auto found = json.find(key); found != json.end()) value = found->get<Value>();
}

}  // namespace

std::filesystem::path GraphLookAssetPath() { return Platform::AssetsFolder() / "ui" / "graph.json"; }

GraphLook LoadGraphLook(const std::filesystem::path& file) {
  try {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot open it");
    const Json json = Json::parse(stream);
    GraphLook look;
    ReadColour(json, "greaterScoreColor", look.greaterScoreColor);
    ReadColour(json, "lowerScoreColor", look.lowerScoreColor);
    ReadColour(json, "dotConnectorColor", look.dotConnectorColor);
    ReadColour(json, "labelColor", look.labelColor);
    Read(json, "circleSprite", look.circleSprite);
    Read(json, "dotSize", look.dotSize);
    Read(json, "lineWidth", look.lineWidth);
    Read(json, "labelSize", look.labelSize);
    Read(json, "labelRise", look.labelRise);
    Read(json, "insetLeft", look.insetLeft);
    Read(json, "insetRight", look.insetRight);
    Read(json, "insetBottom", look.insetBottom);
    Read(json, "insetTop", look.insetTop);
    return look;
  } catch (const std::exception& error) {
    Platform::Log("score graph: the defaults stand in for " + file.string() + " (" + error.what() + ")");
    return GraphLook{};
  }
}

}  // namespace Kora
