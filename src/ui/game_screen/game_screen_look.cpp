#include "ui/game_screen/game_screen_look.h"

#include "platform/core/assets_folder.h"
#include "ui/widgets/look_json.h"

namespace Kora {
namespace {

using Widgets::Json;
using Widgets::Read;
using Widgets::ReadEach;
using Widgets::Section;

void Read(const Json& section, const char* name, Motion& value) {
  const Json& motion = Section(section, name);
  Read(motion, "seconds", value.seconds);
  Read(motion, "ease", value.ease);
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

void ReadLook(const Json& json, GameScreenLook& look) {
  const Json& colours = Section(json, "colours");
  auto& c = look.colours;
  Widgets::ReadPalette(colours, c);
  ReadEach<Chess::Game::Colour>(colours, {{"positive", &c.positive}, {"negative", &c.negative}, {"star", &c.star},
                                          {"emptyStar", &c.emptyStar}, {"dim", &c.dim}, {"graphPanel", &c.graphPanel},
                                          {"choiceTile", &c.choiceTile}});

  const Json& type = Section(json, "type");
  Widgets::ReadTypeScale(type, look.type);
  Read(type, "message", look.type.message);

  auto& l = look.layout;
  ReadEach<float>(Section(json, "layout"),
       {{"margin", &l.margin}, {"topRowCentre", &l.topRowCentre}, {"captionCentre", &l.captionCentre},
        {"hintPillWidth", &l.hintPillWidth}, {"hintPillHeight", &l.hintPillHeight}, {"statusGap", &l.statusGap},
        {"statusHeight", &l.statusHeight}, {"messageGap", &l.messageGap}, {"messageHeight", &l.messageHeight},
        {"messageBorder", &l.messageBorder}, {"buttonSize", &l.buttonSize}, {"iconSize", &l.iconSize},
        {"buttonLabelHeight", &l.buttonLabelHeight}, {"panelBottom", &l.panelBottom}, {"starSize", &l.starSize},
        {"starSpacing", &l.starSpacing}, {"promotionCardWidth", &l.promotionCardWidth},
        {"promotionCardHeight", &l.promotionCardHeight}, {"promotionChoiceSize", &l.promotionChoiceSize},
        {"cardRadius", &l.cardRadius}, {"buttonRadius", &l.buttonRadius}});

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
  Read(motion, "promotionFadeEase", m.promotionFadeEase);

  const Json& icons = Section(json, "icons");
  Read(icons, "hint", look.hintIcon);
  Read(icons, "bookmark", look.bookmarkIcon);
  Read(icons, "bookmarkTick", look.bookmarkTickIcon);
  Read(icons, "star", look.starIcon);
  Read(icons, "emptyStar", look.emptyStarIcon);

  look.panels = ReadPanels(json);
}

}  // namespace

std::filesystem::path GameScreenLookAssetPath() { return Platform::AssetsFolder() / "ui" / "game_screen.json"; }

GameScreenLook LoadGameScreenLook(const std::filesystem::path& file) {
  return Widgets::LoadLook<GameScreenLook>(file, "game screen look", ReadLook);
}

}  // namespace Kora
