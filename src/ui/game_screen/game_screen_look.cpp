#include "ui/game_screen/game_screen_look.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "board_view/colour_text.h"
#include "platform/core/assets_folder.h"
#include "platform/core/log.h"

namespace Kora {
namespace {

using Json = nlohmann::json;

class MalformedLook : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void Read(const Json& section, const char* name, float& value) {
  if (const auto found = section.find(name); found != section.end()) value = found->get<float>();
}

void Read(const Json& section, const char* name, std::string& value) {
  if (const auto found = section.find(name); found != section.end()) value = found->get<std::string>();
}

void Read(const Json& section, const char* name, Chess::Game::Colour& value) {
  const auto found = section.find(name);
  if (found == section.end()) return;
  const auto colour = Chess::Game::ColourFromHex(found->get<std::string>());
  if (!colour) throw MalformedLook(std::string("\"") + name + "\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  value = *colour;
}

void Read(const Json& section, const char* name, Motion& value) {
  const auto found = section.find(name);
  if (found == section.end()) return;
  Read(*found, "seconds", value.seconds);
  std::string ease;
  Read(*found, "ease", ease);
  if (ease.empty()) return;
  const auto known = Runtime::EaseFromName(ease);
  if (!known) throw MalformedLook("unknown ease \"" + ease + "\"");
  value.ease = *known;
}

const Json& Section(const Json& json, const char* name) {
  static const Json empty = Json::object();
  const auto found = json.find(name);
  return found == json.end() ? empty : *found;
}

std::vector<PanelLook> ReadPanels(const Json& json) {
  std::vector<PanelLook> panels;
  for (const Json& panel : json.value("panels", Json::array())) {
    PanelLook look{panel.at("name").get<std::string>(), {}};
    for (const Json& button : panel.at("buttons")) {
      PanelButtonLook entry;
      Read(button, "action", entry.action);
      Read(button, "icon", entry.icon);
      Read(button, "label", entry.label);
      entry.primary = button.value("primary", false);
      look.buttons.push_back(std::move(entry));
    }
    panels.push_back(std::move(look));
  }
  return panels;
}

GameScreenLook ReadLook(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw MalformedLook("cannot open " + file.string());
  std::ostringstream text;
  text << stream.rdbuf();
  const Json json = Json::parse(text.str());

  GameScreenLook look;
  const Json& colours = Section(json, "colours");
  auto& c = look.colours;
  for (auto [name, colour] : {std::pair{"surface", &c.surface}, {"text", &c.text}, {"secondaryText", &c.secondaryText},
                              {"accent", &c.accent}, {"onAccent", &c.onAccent}, {"positive", &c.positive},
                              {"negative", &c.negative}, {"star", &c.star}, {"emptyStar", &c.emptyStar},
                              {"dim", &c.dim}, {"graphPanel", &c.graphPanel}, {"choiceTile", &c.choiceTile}})
    Read(colours, name, *colour);

  const Json& type = Section(json, "type");
  for (auto [name, size] : {std::pair{"title", &look.type.title}, {"message", &look.type.message},
                            {"body", &look.type.body}, {"caption", &look.type.caption}})
    Read(type, name, *size);

  const Json& layout = Section(json, "layout");
  auto& l = look.layout;
  for (auto [name, length] :
       {std::pair{"margin", &l.margin}, {"topRowCentre", &l.topRowCentre}, {"captionCentre", &l.captionCentre},
        {"hintPillWidth", &l.hintPillWidth}, {"hintPillHeight", &l.hintPillHeight}, {"statusGap", &l.statusGap},
        {"statusHeight", &l.statusHeight}, {"messageGap", &l.messageGap}, {"messageHeight", &l.messageHeight},
        {"messageBorder", &l.messageBorder}, {"buttonSize", &l.buttonSize}, {"iconSize", &l.iconSize},
        {"buttonLabelHeight", &l.buttonLabelHeight}, {"panelBottom", &l.panelBottom}, {"starSize", &l.starSize},
        {"starSpacing", &l.starSpacing}, {"promotionCardWidth", &l.promotionCardWidth},
        {"promotionCardHeight", &l.promotionCardHeight}, {"promotionChoiceSize", &l.promotionChoiceSize},
        {"cardRadius", &l.cardRadius}, {"buttonRadius", &l.buttonRadius}})
    Read(layout, name, *length);

  const Json& texts = Section(json, "texts");
  Read(texts, "promotionTitle", look.texts.promotionTitle);
  Read(texts, "counterSeparator", look.texts.counterSeparator);

  const Json& motion = Section(json, "motion");
  auto& m = look.motion;
  for (auto [name, entry] : {std::pair{"panel", &m.panel}, {"message", &m.message}, {"banner", &m.banner},
                             {"graph", &m.graph}, {"star", &m.star}, {"promotionOpen", &m.promotionOpen},
                             {"promotionClose", &m.promotionClose}})
    Read(motion, name, *entry);
  Read(motion, "starsDelay", m.starsDelay);
  Read(motion, "promotionClosedScale", m.promotionClosedScale);

  const Json& icons = Section(json, "icons");
  Read(icons, "hint", look.hintIcon);
  Read(icons, "bookmark", look.bookmarkIcon);
  Read(icons, "bookmarkTick", look.bookmarkTickIcon);
  Read(icons, "star", look.starIcon);
  Read(icons, "emptyStar", look.emptyStarIcon);

  look.panels = ReadPanels(json);
  return look;
}

}  // namespace

std::filesystem::path GameScreenLookAssetPath() { return Platform::AssetsFolder() / "ui" / "game_screen.json"; }

GameScreenLook LoadGameScreenLook(const std::filesystem::path& file) {
  try {
    return ReadLook(file);
  } catch (const std::exception& error) {
    Platform::Log("game screen look: " + file.string() + ": " + error.what() + "; using the defaults");
    return GameScreenLook{};
  }
}

}  // namespace Kora
