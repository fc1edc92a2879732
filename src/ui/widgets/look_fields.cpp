/*
 * Reads single values of an authored look and adapts colours, text lengths and type sizes to the
 * current appearance as they are read. The looks therefore hold final values, and a later
 * UseAppearance doesn't alter one already loaded.
 */
#include "ui/widgets/look_fields.h"

#include "ui/widgets/appearance.h"
#include "view/colour_text.h"

namespace Kora::Widgets {

bool ColourValue(Fields& fields, std::string_view key, Chess::Game::Colour& value) {
  if (!fields.Parsed(key, value, Chess::Game::ColourFromHex, Chess::Game::colourExpected)) return false;
  value = CurrentAppearance().Colour(value);
  return true;
}

// The range is checked on the authored length, before scaling, so the result may pass the limit:
// 4000 becomes 4800 at a factor of 1.2.
bool TextRoom(Fields& fields, std::string_view key, float& value) {
  if (!Length(fields, key, value)) return false;
  value = CurrentAppearance().TextRoom(value);
  return true;
}

// At a factor of 1.2, 16 becomes 19.2, 22 stops at 24 instead of 26.4, and 30 stays 30.
bool TypeSize(Fields& fields, std::string_view key, float& value) {
  if (!fields.Number(key, value, 8.0f, 200.0f)) return false;
  value = CurrentAppearance().TypeSize(value);
  return true;
}

bool EaseValue(Fields& fields, std::string_view key, Runtime::Ease& value) {
  return fields.Parsed(key, value, Runtime::EaseFromName, "the name of an ease, such as \"outBack\"");
}

void ReadPalette(Fields& colours, Palette& palette) {
  Each<Chess::Game::Colour>(colours, ColourValue,
                            {{"surface", &palette.surface}, {"text", &palette.text},
                             {"secondaryText", &palette.secondaryText}, {"accent", &palette.accent},
                             {"onAccent", &palette.onAccent}});
}

void ReadTypeScale(Fields& type, TypeScale& scale) {
  Each<float>(type, TypeSize, {{"title", &scale.title}, {"body", &scale.body}, {"caption", &scale.caption}});
}

}  // namespace Kora::Widgets
