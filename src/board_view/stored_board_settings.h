#pragma once
#include "platform/storage/preference_store.h"
#include "view/board_settings.h"

namespace Chess::Game {

// The board settings in the key-value preferences, one integer each ("Board Colours", "Piece Set",
// "Board Coordinates", "Move Animation", "Board Flipped", "Interface Theme", "Text Size"), read once
// and written on every change.
// A value no choice has (a damaged or newer file) reads as that setting's default.
class StoredBoardSettings final : public BoardSettingsPort {
 public:
  explicit StoredBoardSettings(Platform::PreferenceStore& preferences);

  const BoardSettings& Current() const override { return current_; }
  // Stores what changed and tells the listeners; the same settings again tell nobody.
  void Change(const BoardSettings& settings) override;
  Platform::Event<const BoardSettings&>& OnChanged() override { return changed_; }

 private:
  Platform::PreferenceStore& preferences_;
  BoardSettings current_;
  Platform::Event<const BoardSettings&> changed_;
};

}  // namespace Chess::Game
