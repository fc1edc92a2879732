/*
 * Supplies the board's colours, sizes and timings, from values built in code and from an authored
 * JSON file. LoadBoardLook hands ReadLook and the shipped look to LoadAuthored; ReadLook walks the
 * file section by section, writing into the look through references. The green scheme is held
 * twice, as the look's own squares and hint colour and as an entry in the scheme table, so both
 * have to be kept in step.
 */
#include "board_view/board_look.h"

#include <array>
#include <utility>

#include "platform/authored/authored_file.h"
#include "platform/core/assets_folder.h"
#include "view/colour_text.h"

namespace Chess::Game {
namespace {

using Platform::Authored::Fields;

// Meant for the literals below: the result is dereferenced unchecked, so the text must be one that
// ColourFromHex accepts.
Colour Hex(std::string_view text) { return *ColourFromHex(text); }

void ReadColour(Fields& fields, std::string_view key, Colour& colour) {
  fields.Parsed(key, colour, ColourFromHex, colourExpected);
}

// Every length, share and duration of the look is a number from 0 to `largest`.
void ReadNumber(Fields& fields, std::string_view key, float& value, float largest) {
  fields.Number(key, value, 0.0f, largest);
}

void ReadSquareColours(Fields& squares, SquareColours& colours) {
  ReadColour(squares, "normal", colours.normal);
  ReadColour(squares, "legal", colours.legal);
  ReadColour(squares, "selected", colours.selected);
  ReadColour(squares, "moveFromHighlight", colours.moveFromHighlight);
  ReadColour(squares, "moveToHighlight", colours.moveToHighlight);
}

// The schemes after the first, by their names in the file.
constexpr std::array<std::pair<const char*, BoardColours>, 3> kOtherSchemes{
    {{"walnut", BoardColours::Walnut}, {"slate", BoardColours::Slate}, {"colourSafe", BoardColours::ColourSafe}}};

// Covers just what differs between schemes, the square colours and the hint; marks, arrows, ticks
// and glows are shared by all of them.
void ReadScheme(Fields& json, BoardScheme& scheme) {
  json.Section("lightSquares", [&](Fields& squares) { ReadSquareColours(squares, scheme.squares.lightSquares); });
  json.Section("darkSquares", [&](Fields& squares) { ReadSquareColours(squares, scheme.squares.darkSquares); });
  ReadColour(json, "hint", scheme.hint);
}

void ReadLook(Fields& json, BoardLook& look) {
  // These top-level squares belong to the green scheme, which has no entry of its own under
  // "schemes".
  json.Section("lightSquares", [&](Fields& squares) { ReadSquareColours(squares, look.squares.lightSquares); });
  json.Section("darkSquares", [&](Fields& squares) { ReadSquareColours(squares, look.squares.darkSquares); });
  json.Flag("showLegalMoves", look.showLegalMoves);
  ReadNumber(json, "pieceFill", look.pieceFill, 1.0f);
  ReadNumber(json, "slideSeconds", look.slideSeconds, 2.0f);
  json.Section("labels", [&](Fields& labels) {
    // Label lengths are pixels of the reference view, at 96 to a world unit: the limit of 64 is
    // about 0.67 units, just over one 0.65 square, and the inset's 32 is about half a square.
    ReadNumber(labels, "size", look.labelSize, 64.0f);
    ReadNumber(labels, "inset", look.labelInset, 32.0f);
    labels.Flag("bold", look.labelBold);
    ReadColour(labels, "outsideColour", look.outsideLabelColour);
  });
  json.Section("legalMarks", [&](Fields& marks) {
    ReadColour(marks, "colour", look.markColour);
    ReadNumber(marks, "discFill", look.markDiscFill, 1.0f);
  });
  json.Section("hintArrow", [&](Fields& hint) {
    ReadColour(hint, "colour", look.hintColour);
    ReadNumber(hint, "shaftWidth", look.hintShaftWidth, 1.0f);
    ReadNumber(hint, "headLength", look.hintHeadLength, 1.0f);
    ReadNumber(hint, "headWidth", look.hintHeadWidth, 1.0f);
  });
  json.Section("annotationArrows", [&](Fields& arrows) {
    ReadColour(arrows, "colourA", look.arrowColA);
    ReadColour(arrows, "colourB", look.arrowColB);
    // ArrowDrawer uses both as world lengths and derives the head from them: with each at its
    // limit of 1, the head would be 2 * 1 + 1 = 3 units long.
    ReadNumber(arrows, "lineWidth", look.arrowLineWidth, 1.0f);
    ReadNumber(arrows, "headSize", look.arrowHeadSize, 1.0f);
  });
  json.Section("verdictTick", [&](Fields& tick) {
    ReadColour(tick, "correct", look.correctTickColour);
    ReadColour(tick, "wrong", look.wrongTickColour);
    ReadNumber(tick, "fill", look.tickFill, 1.0f);
  });
  json.Section("checkGlow", [&](Fields& glow) {
    ReadColour(glow, "check", look.checkGlowColour);
    ReadColour(glow, "mate", look.mateGlowColour);
    // The one fill whose limit is above 1.
    ReadNumber(glow, "fill", look.checkGlowFill, 2.0f);
  });
  json.Section("schemes", [&](Fields& schemes) {
    // Named members, not a structured binding: clang 14 (the web build's) cannot capture those.
    for (const auto& named : kOtherSchemes) {
      // The enum value is the index into the table, so the shipped rows must stand in the order of
      // the BoardColours values.
      BoardScheme& slot = look.schemes[static_cast<int>(named.second)];
      schemes.Section(named.first, [&](Fields& scheme) { ReadScheme(scheme, slot); });
    }
  });
  // Has to follow the square and hint sections: copied any earlier, the green entry would miss the
  // colours read from the file, and choosing green again would bring back the old ones.
  look.schemes[static_cast<int>(BoardColours::Green)] = {look.squares, look.hintColour};
}

// The five strings are taken by position: normal, legal, selected, move from, move to. Swapping
// two still compiles but colours the wrong state. The light green row shows the order: its blue D2
// (210) under 60 % of the yellow's 69 (105) gives 84 + 63 = 147, hex 93, which is the third
// string, selected.
BoardScheme Scheme(std::array<const char*, 5> light, std::array<const char*, 5> dark, const char* hint) {
  auto colours = [](const std::array<const char*, 5>& c) {
    return SquareColours{Hex(c[0]), Hex(c[1]), Hex(c[2]), Hex(c[3]), Hex(c[4])};
  };
  return {{colours(light), colours(dark)}, Hex(hint)};
}

}  // namespace

BoardLook ShippedBoardLook() {
  BoardLook look;
  // Selection and last-move colours are the yellow #F6F669 laid over each square colour at 60 %
  // (selected), 40 % (move from) and 55 % (move to).
  // The colour-safe scheme keeps to the blue-orange axis that red-green colour blindness still
  // sees, its light and dark squares far apart in lightness; its highlights are orange #F2A93B at
  // 75, 55 and 70 %, its hint arrow a deep orange.
  look.schemes = {
      Scheme({"#EEEED2", "#EEEED2", "#F3F393", "#F1F1A8", "#F2F298"},
             {"#769656", "#769656", "#C3D061", "#A9BC5E", "#BCCB60"}, "#58B368D9"),
      Scheme({"#F0D9B5", "#F0D9B5", "#F4EA87", "#F2E597", "#F3E98B"},
             {"#B58863", "#B58863", "#DCCA67", "#CFB465", "#D9C466"}, "#58B368D9"),
      Scheme({"#DEE3E6", "#DEE3E6", "#ECEE9B", "#E8EBB4", "#EBEDA1"},
             {"#8CA2AD", "#8CA2AD", "#CCD484", "#B6C492", "#C6D088"}, "#58B368D9"),
      Scheme({"#E6ECF7", "#E6ECF7", "#EFBA6A", "#EDC790", "#EEBD73"},
             {"#4F6FA8", "#4F6FA8", "#C99A56", "#A98F6C", "#C1985C"}, "#E07B00E6"),
  };
  // Comes after the table is filled, since the scheme is chosen from it; the squares and the hint
  // colour are not assigned directly in this function.
  look.UseScheme(BoardColours::Green);
  look.outsideLabelColour = Hex("#AEB4C0");
  look.markColour = Hex("#0000002E");
  look.arrowColA = Hex("#FFAA00CC");
  look.arrowColB = Hex("#3D9BE9CC");
  look.checkGlowColour = Hex("#E25D5DD9");
  look.mateGlowColour = Hex("#E25D5D");
  look.correctTickColour = Hex("#58B368");
  look.wrongTickColour = Hex("#E25D5D");
  return look;
}

std::filesystem::path BoardLookAssetPath() { return Platform::AssetsFolder() / "board" / "board_look.json"; }

BoardLook LoadBoardLook(const std::filesystem::path& file) {
  return Platform::Authored::LoadAuthored<BoardLook>(file, "board look", ReadLook, ShippedBoardLook());
}

}  // namespace Chess::Game
