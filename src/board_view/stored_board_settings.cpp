/*
 * Loads the board settings once, at construction, and from then on answers from the copy in
 * memory. Change compares new settings with that copy, writes the keys that differ, replaces the
 * copy and then tells the listeners. The preference store is held by reference, so it must outlive
 * this object.
 */
#include "board_view/stored_board_settings.h"

namespace Chess::Game {
namespace {

// These keys are the saved format: after renaming one, the player's stored value is no longer
// found and the default applies.
constexpr const char* kColours = "Board Colours";
constexpr const char* kPieces = "Piece Set";
constexpr const char* kCoordinates = "Board Coordinates";
constexpr const char* kAnimation = "Move Animation";
constexpr const char* kFlipped = "Board Flipped";
constexpr const char* kTheme = "Interface Theme";
constexpr const char* kTextSize = "Text Size";

// The stored number as a choice of `count`, or the default.
template <typename Choice>
Choice Read(const Platform::PreferenceStore& preferences, const char* key, int count, Choice fallback) {
  // With a count of 4, stored values 0 to 3 are accepted, while -1 or 4 gives the fallback. The
  // check comes before the cast, so no unknown number becomes a Choice.
  const int value = preferences.GetInt(key, static_cast<int>(fallback));
  return value >= 0 && value < count ? static_cast<Choice>(value) : fallback;
}

}  // namespace

StoredBoardSettings::StoredBoardSettings(Platform::PreferenceStore& preferences) : preferences_(preferences) {
  const BoardSettings defaults;
  // Each count has to grow with its enum, or a newly added choice would be saved but read back as
  // the default.
  current_.colours = Read(preferences, kColours, 4, defaults.colours);
  current_.pieces = Read(preferences, kPieces, 2, defaults.pieces);
  current_.coordinates = Read(preferences, kCoordinates, 3, defaults.coordinates);
  current_.animation = Read(preferences, kAnimation, 3, defaults.animation);
  // Read as a number with 0 as fallback, so a missing or out-of-range value means not flipped.
  current_.flipped = Read(preferences, kFlipped, 2, 0) == 1;
  current_.theme = Read(preferences, kTheme, 2, defaults.theme);
  current_.textSize = Read(preferences, kTextSize, 2, defaults.textSize);
}

void StoredBoardSettings::Change(const BoardSettings& settings) {
  if (settings == current_) return;
  auto store = [this](const char* key, int now, int before) {
    if (now != before) preferences_.SetInt(key, now);
  };
  store(kColours, static_cast<int>(settings.colours), static_cast<int>(current_.colours));
  store(kPieces, static_cast<int>(settings.pieces), static_cast<int>(current_.pieces));
  store(kCoordinates, static_cast<int>(settings.coordinates), static_cast<int>(current_.coordinates));
  store(kAnimation, static_cast<int>(settings.animation), static_cast<int>(current_.animation));
  store(kFlipped, settings.flipped ? 1 : 0, current_.flipped ? 1 : 0);
  store(kTheme, static_cast<int>(settings.theme), static_cast<int>(current_.theme));
  store(kTextSize, static_cast<int>(settings.textSize), static_cast<int>(current_.textSize));
  // Only after the writes, which compare against the old values, and before the event, so a
  // listener that calls Current() already gets the new settings.
  current_ = settings;
  changed_.Raise(current_);
}

}  // namespace Chess::Game
