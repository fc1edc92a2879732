#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/authored/authored_fields.h"
#include "runtime/tween/ease.h"
#include "ui/widgets/palette.h"
#include "ui/widgets/type_scale.h"
#include "view/colour.h"

// The kinds of value a screen's authored look holds, each with the range it may take, read through
// the one authored-file reader: a look's table lists each field once with its kind.
namespace Kora::Widgets {

using Platform::Authored::Fields;

// Lengths are canvas units of the 540×960 reference: nothing on a screen is larger than a few
// screens, and a negative length has no meaning.
inline bool Length(Fields& fields, std::string_view key, float& value) { return fields.Number(key, value, 0.0f, 4096.0f); }
// Type sizes: anything smaller than this cannot be read on a phone, anything larger fills the screen.
// The size read is the player's (the larger text multiplies it).
bool TypeSize(Fields& fields, std::string_view key, float& value);
// A length that holds text (a label's height under a button, a caption's row, a column of
// captions' width, a card of a few lines): it grows with the player's larger text, so the layouts
// built from it give the text its room.
bool TextRoom(Fields& fields, std::string_view key, float& value);
// Durations and delays, in seconds.
inline bool Seconds(Fields& fields, std::string_view key, float& value) { return fields.Number(key, value, 0.0f, 30.0f); }
// Shares and opacities, and scales a tween starts from.
inline bool Share(Fields& fields, std::string_view key, float& value) { return fields.Number(key, value, 0.0f, 1.0f); }

// Numbers a screen's look keeps by name (positions, sizes, times): within a few screens either way.
inline bool FreeNumber(Fields& fields, std::string_view key, float& value) {
  return fields.Number(key, value, -4096.0f, 4096.0f);
}
inline bool TextValue(Fields& fields, std::string_view key, std::string& value) { return fields.Text(key, value); }
// "#RRGGBB" or "#RRGGBBAA", in the player's interface (the light one turns it to its counterpart).
bool ColourValue(Fields& fields, std::string_view key, Chess::Game::Colour& value);
// An ease by its name ("outBack").
bool EaseValue(Fields& fields, std::string_view key, Runtime::Ease& value);

// Each of the keys, all of one kind (one of the readers above).
template <typename Value, typename Kind>
void Each(Fields& fields, Kind kind, std::initializer_list<std::pair<const char*, Value*>> entries) {
  for (const auto& [key, value] : entries) kind(fields, key, *value);
}

// The palette's keys of a "colours" section, and the scale's keys of a "type" section.
void ReadPalette(Fields& colours, Palette& palette);
void ReadTypeScale(Fields& type, TypeScale& scale);

}  // namespace Kora::Widgets
