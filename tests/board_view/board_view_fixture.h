#pragma once
#include <gtest/gtest.h>

#include <string>

#include "board_view/board_game_link.h"
#include "board_view/board_ui.h"
#include "board_view/piece_images.h"
#include "board_view/tile.h"
#include "chess/board.h"
#include "chess/board_representation.h"
#include "runtime/scene.h"

namespace Chess::Game {

// The game controller as the board sees it: the pointer flag, hint hides counted, the retry event.
class FakeGameLink final : public BoardGameLink {
 public:
  bool IsMouseOver() const override { return mouseOver; }
  void showMouseOver(bool isOver) override { mouseOver = isOver; }
  void deactivateHintLine() override { ++hintHides; }
  bool showDebugIndex() const override { return debugIndex; }
  Platform::Event<int, int>& OnGameRetry() override { return retry; }

  bool mouseOver = false;
  int hintHides = 0;
  bool debugIndex = false;
  Platform::Event<int, int> retry;
};

// A 540×960 scene with the board built and linked to a fake controller.
class BoardViewTest : public ::testing::Test {
 protected:
  static constexpr float frame = 1.0f / 60.0f;

  BoardViewTest() : boardUI(scene.CreateObject("Board").AddComponent<BoardUI>(ShippedBoardLook(), PieceThemeFromFolder())) {
    boardUI.Connect(link);
  }

  static Coord At(std::string_view name) { return Coord(name[0] - 'a', name[1] - '1'); }
  static int Index(std::string_view name) { return BoardRepresentation::IndexFromCoord(At(name)); }
  static Move MoveOf(std::string_view from, std::string_view to) { return Move(Index(from), Index(to)); }

  Colour ColourOf(std::string_view square) const { return boardUI.SquareRenderer(At(square)).colour; }
  Colour Themed(std::string_view square, SquareTone tone) const {
    return ShippedBoardLook().squares.ColourOf(At(square), tone);
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) scene.RunFrame(frame);
  }

  // Outlives the scene, whose end unsubscribes the board from it.
  FakeGameLink link;
  Runtime::Scene scene{{540, 960}};
  BoardUI& boardUI;
};

}  // namespace Chess::Game
