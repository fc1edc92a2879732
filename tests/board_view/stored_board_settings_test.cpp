/*
 * Checks that board settings survive in a preference store and that unusable stored numbers are
 * replaced one by one. An in-memory store takes the place of the real one, and a second
 * StoredBoardSettings built over it plays the part of the next run.
 */
#include "board_view/stored_board_settings.h"

#include <gtest/gtest.h>

#include "platform/fakes/in_memory_storage.h"

namespace Chess::Game {
namespace {

TEST(StoredBoardSettings, AChangeIsKeptForTheNextRunAndToldOnce) {
  Platform::Fakes::InMemoryPreferenceStore preferences;
  StoredBoardSettings settings(preferences);
  EXPECT_EQ(settings.Current(), BoardSettings{});
  int told = 0;
  settings.OnChanged().Add([&](const BoardSettings&) { ++told; });
  const BoardSettings chosen{BoardColours::ColourSafe, PieceSet::Flat, Coordinates::Outside, AnimationSpeed::Off, true,
                              InterfaceTheme::Light, TextSize::Large};
  settings.Change(chosen);
  // Repeating the same choice changes nothing, so listeners must not be told a second time.
  settings.Change(chosen);
  EXPECT_EQ(told, 1);
  // The new object shares only the store with the first, so the values must have been written
  // there.
  EXPECT_EQ(StoredBoardSettings(preferences).Current(), chosen);
}

// A damaged or newer file: each value no choice has reads as that setting's default, alone.
TEST(StoredBoardSettings, AValueNoChoiceHasReadsAsTheDefault) {
  Platform::Fakes::InMemoryPreferenceStore preferences;
  preferences.SetInt("Board Colours", 9);
  preferences.SetInt("Piece Set", -1);
  // Not every number here is replaced: 2 reads as Coordinates::Off, which shows that a bad
  // neighbour does not reset the whole set.
  preferences.SetInt("Board Coordinates", 2);
  preferences.SetInt("Move Animation", 3);
  preferences.SetInt("Board Flipped", 7);
  preferences.SetInt("Interface Theme", 2);
  preferences.SetInt("Text Size", -3);
  const BoardSettings read = StoredBoardSettings(preferences).Current();
  const BoardSettings defaults;
  EXPECT_EQ(read.colours, defaults.colours);
  EXPECT_EQ(read.pieces, defaults.pieces);
  EXPECT_EQ(read.coordinates, Coordinates::Off);
  EXPECT_EQ(read.animation, defaults.animation);
  EXPECT_FALSE(read.flipped);
  EXPECT_EQ(read.theme, defaults.theme);
  EXPECT_EQ(read.textSize, defaults.textSize);
}

}  // namespace
}  // namespace Chess::Game
