#include "board_view/board_look.h"

#include "platform/authored/authored_file.h"
#include "platform/core/assets_folder.h"
#include "view/colour_text.h"

namespace Chess::Game {
namespace {

using Platform::Authored::Fields;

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

void ReadLook(Fields& json, BoardLook& look) {
  json.Section("lightSquares", [&](Fields& squares) { ReadSquareColours(squares, look.squares.lightSquares); });
  json.Section("darkSquares", [&](Fields& squares) { ReadSquareColours(squares, look.squares.darkSquares); });
  json.Flag("showLegalMoves", look.showLegalMoves);
  ReadNumber(json, "pieceFill", look.pieceFill, 1.0f);
  ReadNumber(json, "slideSeconds", look.slideSeconds, 2.0f);
  json.Section("labels", [&](Fields& labels) {
    ReadNumber(labels, "size", look.labelSize, 64.0f);
    ReadNumber(labels, "inset", look.labelInset, 32.0f);
    labels.Flag("bold", look.labelBold);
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
    ReadNumber(glow, "fill", look.checkGlowFill, 2.0f);
  });
}

}  // namespace

BoardLook ShippedBoardLook() {
  BoardLook look;
  // Selection and last-move colours are the yellow #F6F669 laid over each square colour at 60 %
  // (selected), 40 % (move from) and 55 % (move to).
  look.squares.lightSquares = {Hex("#EEEED2"), Hex("#EEEED2"), Hex("#F3F393"), Hex("#F1F1A8"), Hex("#F2F298")};
  look.squares.darkSquares = {Hex("#769656"), Hex("#769656"), Hex("#C3D061"), Hex("#A9BC5E"), Hex("#BCCB60")};
  look.markColour = Hex("#0000002E");
  look.hintColour = Hex("#58B368D9");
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
