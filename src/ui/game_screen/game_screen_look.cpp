/*
 * Turns the game screen's authored JSON into the GameScreenLook that the builder and the layout
 * take their measures from. ReadLook is handed to the authored-file loader and goes through the
 * file section by section, writing each value through a reference or pointer into the look being
 * filled. Panels and motions repeat the same shape, so they have readers of their own. The string
 * keys are the file's format: renaming one here means renaming it in the JSON too.
 */
#include "ui/game_screen/game_screen_look.h"

#include "platform/authored/authored_file.h"
#include "platform/core/assets_folder.h"
#include "ui/widgets/look_fields.h"

namespace Kora {
namespace {

using namespace Widgets;

void ReadMotion(Fields& motions, std::string_view key, Motion& motion) {
  motions.Section(key, [&](Fields& fields) {
    Seconds(fields, "seconds", motion.seconds);
    EaseValue(fields, "ease", motion.ease);
  });
}

// The order of the buttons list is the order on screen: the builder centres button i at (i + 0.5)
// / count of the panel's width, so four buttons stand at 0.125, 0.375, 0.625 and 0.875.
void ReadPanel(Fields& fields, PanelLook& panel) {
  fields.Text("name", panel.name);
  fields.List("buttons", panel.buttons, [](Fields& button, PanelButtonLook& entry) {
    // The action is more than a label: the builder registers the button under it, and the exact
    // word "bookmark" also gives the button its tick.
    Each<std::string>(button, TextValue,
                      {{"action", &entry.action}, {"icon", &entry.icon}, {"label", &entry.label}});
    // A primary button is filled with the accent colour and its icon drawn in onAccent; the others
    // take the surface and text colours.
    button.Flag("primary", entry.primary);
  });
}

void ReadLook(Fields& json, GameScreenLook& look) {
  auto& c = look.colours;
  json.Section("colours", [&](Fields& colours) {
    ReadPalette(colours, c);
    Each<Chess::Game::Colour>(colours, ColourValue,
                              {{"positive", &c.positive}, {"negative", &c.negative}, {"star", &c.star},
                               {"emptyStar", &c.emptyStar}, {"dim", &c.dim}, {"graphPanel", &c.graphPanel},
                               {"choiceTile", &c.choiceTile}, {"tryRow", &c.tryRow}});
  });
  json.Section("type", [&](Fields& type) {
    ReadTypeScale(type, look.type);
    TypeSize(type, "message", look.type.message);
  });
  auto& l = look.layout;
  json.Section("layout", [&](Fields& layout) {
    // Some lengths depend on each other. The promotion tiles' gap is (promotionCardWidth - 48 - 4
    // * promotionChoiceSize) / 3, so a card of 360 with tiles of 66 leaves 16, and tiles over 78
    // would overlap. A step button's inset is half of what moveListHeight leaves over
    // stepButtonSize.
    Each<float>(layout, Length,
                {{"margin", &l.margin}, {"boardMargin", &l.boardMargin},
                 {"sideColumnMax", &l.sideColumnMax}, {"topRowCentre", &l.topRowCentre}, {"captionCentre", &l.captionCentre},
                 {"hintPillWidth", &l.hintPillWidth}, {"hintPillHeight", &l.hintPillHeight},
                 {"statusGap", &l.statusGap}, {"statusHeight", &l.statusHeight}, {"messageGap", &l.messageGap},
                 {"messageHeight", &l.messageHeight}, {"messageBorder", &l.messageBorder},
                 {"moveListHeight", &l.moveListHeight}, {"moveListGap", &l.moveListGap},
                 {"stepButtonSize", &l.stepButtonSize},
                 {"buttonSize", &l.buttonSize}, {"iconSize", &l.iconSize},
                 {"panelBottom", &l.panelBottom}, {"starSize", &l.starSize}, {"starSpacing", &l.starSpacing},
                 {"promotionCardWidth", &l.promotionCardWidth}, {"promotionCardHeight", &l.promotionCardHeight},
                 {"promotionChoiceSize", &l.promotionChoiceSize}, {"cardRadius", &l.cardRadius},
                 {"buttonRadius", &l.buttonRadius}, {"triesPadding", &l.triesPadding},
                 {"triesCloseSize", &l.triesCloseSize}, {"tryRowHeight", &l.tryRowHeight}});
    Each<float>(layout, TextRoom, {{"captionHeight", &l.captionHeight}, {"sideColumnMin", &l.sideColumnMin}, {"buttonLabelHeight", &l.buttonLabelHeight}});
    // Held as a float like its neighbours, but the builder casts it to int for the caption's line
    // limit, so 2.5 counts as 2.
    layout.Number("captionLines", l.captionLines, 1.0f, 4.0f);
  });
  json.Section("texts", [&](Fields& texts) {
    Each<std::string>(texts, TextValue,
                      {{"promotionTitle", &look.texts.promotionTitle},
                       {"counterSeparator", &look.texts.counterSeparator}, {"whiteToMove", &look.texts.whiteToMove},
                       {"blackToMove", &look.texts.blackToMove}, {"solved", &look.texts.solved},
                       {"tagSeparator", &look.texts.tagSeparator}, {"triesTitle", &look.texts.triesTitle},
                       {"triesProving", &look.texts.triesProving}, {"triesNone", &look.texts.triesNone},
                       {"typedMoveHelp", &look.texts.typedMoveHelp}, {"typedMoveRefused", &look.texts.typedMoveRefused},
                       {"solutionShown", &look.texts.solutionShown}});
  });
  auto& m = look.motion;
  json.Section("motion", [&](Fields& motion) {
    // The first entry spells out std::pair because the list's element type is deduced from it
    // alone; the bare braces after it convert to that type.
    for (auto [key, entry] : {std::pair{"panel", &m.panel}, {"message", &m.message}, {"banner", &m.banner},
                              {"graph", &m.graph}, {"star", &m.star}, {"promotionOpen", &m.promotionOpen},
                              {"promotionClose", &m.promotionClose}})
      ReadMotion(motion, key, *entry);
    Seconds(motion, "starsDelay", m.starsDelay);
    // The builder gives the promotion card this scale as it creates it, so the card starts out
    // closed.
    Share(motion, "promotionClosedScale", m.promotionClosedScale);
    EaseValue(motion, "promotionFadeEase", m.promotionFadeEase);
  });
  json.Section("icons", [&](Fields& icons) {
    Each<std::string>(icons, TextValue,
                      {{"hint", &look.hintIcon}, {"bookmark", &look.bookmarkIcon},
                       {"bookmarkTick", &look.bookmarkTickIcon}, {"star", &look.starIcon},
                       {"emptyStar", &look.emptyStarIcon}, {"close", &look.closeIcon},
                       {"stepForward", &look.stepForwardIcon}});
  });
  json.List("panels", look.panels, ReadPanel);
}

}  // namespace

std::filesystem::path GameScreenLookAssetPath() { return Platform::AssetsFolder() / "ui" / "game_screen.json"; }

// The builder copies the layout into its shape callback, so loading a look again does not move a
// screen that is already built.
GameScreenLook LoadGameScreenLook(const std::filesystem::path& file) {
  return Platform::Authored::LoadAuthored<GameScreenLook>(file, "game screen look", ReadLook);
}

}  // namespace Kora
