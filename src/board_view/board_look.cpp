#include "board_view/board_look.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "board_view/colour_text.h"
#include "platform/core/assets_folder.h"
#include "platform/core/log.h"

namespace Chess::Game {
namespace {

using Json = nlohmann::json;

class MalformedLook : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Colour Hex(std::string_view text) { return *ColourFromHex(text); }

const Json& Field(const Json& object, const char* name) {
  if (!object.is_object()) throw MalformedLook(std::string("a section holding \"") + name + "\" is not an object");
  const auto found = object.find(name);
  if (found == object.end()) throw MalformedLook(std::string("missing \"") + name + "\"");
  return *found;
}

Colour ReadColour(const Json& object, const char* name) {
  const Json& value = Field(object, name);
  const std::optional<Colour> colour = value.is_string() ? ColourFromHex(value.get<std::string>()) : std::nullopt;
  if (!colour) throw MalformedLook(std::string("\"") + name + "\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  return *colour;
}

// A number from 0 to `largest`: every length, share and duration of the look is one.
float ReadNumber(const Json& object, const char* name, float largest) {
  const Json& value = Field(object, name);
  if (!value.is_number() || value.get<double>() < 0.0 || value.get<double>() > largest)
    throw MalformedLook(std::string("\"") + name + "\" is not a number from 0 to " + std::to_string(largest));
  return value.get<float>();
}

bool ReadBool(const Json& object, const char* name) {
  const Json& value = Field(object, name);
  if (!value.is_boolean()) throw MalformedLook(std::string("\"") + name + "\" is not true or false");
  return value.get<bool>();
}

SquareColours ReadSquareColours(const Json& object) {
  return {ReadColour(object, "normal"), ReadColour(object, "legal"), ReadColour(object, "selected"),
          ReadColour(object, "moveFromHighlight"), ReadColour(object, "moveToHighlight")};
}

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw MalformedLook("cannot open " + file.string());
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

BoardLook ReadLook(const std::filesystem::path& file) {
  Json json;
  try {
    json = Json::parse(ReadWholeFile(file));
  } catch (const Json::exception& error) {
    throw MalformedLook(error.what());
  }
  BoardLook look;
  look.squares.lightSquares = ReadSquareColours(Field(json, "lightSquares"));
  look.squares.darkSquares = ReadSquareColours(Field(json, "darkSquares"));
  look.showLegalMoves = ReadBool(json, "showLegalMoves");
  look.pieceFill = ReadNumber(json, "pieceFill", 1.0f);
  look.slideSeconds = ReadNumber(json, "slideSeconds", 2.0f);

  const Json& labels = Field(json, "labels");
  look.labelSize = ReadNumber(labels, "size", 64.0f);
  look.labelInset = ReadNumber(labels, "inset", 32.0f);
  look.labelBold = ReadBool(labels, "bold");

  const Json& marks = Field(json, "legalMarks");
  look.markColour = ReadColour(marks, "colour");
  look.markDiscFill = ReadNumber(marks, "discFill", 1.0f);

  const Json& hint = Field(json, "hintArrow");
  look.hintColour = ReadColour(hint, "colour");
  look.hintShaftWidth = ReadNumber(hint, "shaftWidth", 1.0f);
  look.hintHeadLength = ReadNumber(hint, "headLength", 1.0f);
  look.hintHeadWidth = ReadNumber(hint, "headWidth", 1.0f);

  const Json& arrows = Field(json, "annotationArrows");
  look.arrowColA = ReadColour(arrows, "colourA");
  look.arrowColB = ReadColour(arrows, "colourB");
  look.arrowLineWidth = ReadNumber(arrows, "lineWidth", 1.0f);
  look.arrowHeadSize = ReadNumber(arrows, "headSize", 1.0f);

  const Json& glow = Field(json, "checkGlow");
  look.checkGlowColour = ReadColour(glow, "check");
  look.mateGlowColour = ReadColour(glow, "mate");
  look.checkGlowFill = ReadNumber(glow, "fill", 2.0f);

  const Json& tick = Field(json, "verdictTick");
  look.correctTickColour = ReadColour(tick, "correct");
  look.wrongTickColour = ReadColour(tick, "wrong");
  look.tickFill = ReadNumber(tick, "fill", 1.0f);
  return look;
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
  try {
    return ReadLook(file);
  } catch (const MalformedLook& error) {
    Platform::Log("Board look: " + std::string(error.what()) + " in " + file.string() + "; using the shipped values");
    return ShippedBoardLook();
  }
}

}  // namespace Chess::Game
