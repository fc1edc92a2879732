#pragma once
#include "platform/core/event.h"

namespace Chess::Game {

// The player's own board and the look of the screens around it, chosen on the settings screen. The values are stored, so the
// numbers of the enumerators never change; a new choice is added at the end.
enum class BoardColours { Green = 0, Walnut = 1, Slate = 2, ColourSafe = 3 };
enum class PieceSet { Classic = 0, Flat = 1 };
// Inside: in the corners of the edge squares. Outside: beside the board, which shrinks to make room.
enum class Coordinates { Inside = 0, Outside = 1, Off = 2 };
// The slide of a moved piece and the board's own tweens.
enum class AnimationSpeed { Off = 0, Fast = 1, Normal = 2 };
// The interface around the board (the board keeps its own colours) and the size of its texts; the
// screens are built in them at the start, so a change shows from the next start.
enum class InterfaceTheme { Dark = 0, Light = 1 };
enum class TextSize { Normal = 0, Large = 1 };

struct BoardSettings {
  BoardColours colours = BoardColours::Green;
  PieceSet pieces = PieceSet::Classic;
  Coordinates coordinates = Coordinates::Inside;
  AnimationSpeed animation = AnimationSpeed::Normal;
  // Turned by hand, on top of the side the game shows at the bottom.
  bool flipped = false;
  InterfaceTheme theme = InterfaceTheme::Dark;
  TextSize textSize = TextSize::Normal;

  friend bool operator==(const BoardSettings&, const BoardSettings&) = default;
};

// The board settings, kept for the next run; the board view and the game screen's layout follow
// each change.
class BoardSettingsPort {
 public:
  virtual ~BoardSettingsPort() = default;
  virtual const BoardSettings& Current() const = 0;
  virtual void Change(const BoardSettings& settings) = 0;
  virtual Platform::Event<const BoardSettings&>& OnChanged() = 0;
};

}  // namespace Chess::Game
