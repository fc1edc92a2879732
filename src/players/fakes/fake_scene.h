/*
 * Replaces the scene with in-memory doubles, so a test can script pointer input frame by frame and
 * read the effects back. FakeScene::Next prepares one frame's input, then the code under test runs
 * on the references from Scene(). Board-view calls gather in boardUI.calls and sounds in
 * audio.played, in call order and without being cleared between frames. Scene() hands out
 * references to the members, so the FakeScene must outlive whatever was built from it.
 */
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "chess/board_representation.h"
#include "players/human_player_scene.h"

namespace Chess::Game::Testing {

// Square (file, rank) covers the world cell [file, file + 1) x [rank, rank + 1); the camera maps
// screen to world one to one. Every board-view call is written to `calls` as text.
class FakeBoardView : public BoardViewControls {
 public:
  bool TryGetSquareUnderMouse(WorldPoint point, Coord& square) override {
    // The range is checked before the casts because they truncate toward zero: x = -0.5 would
    // otherwise count as file 0. On a miss `square` keeps its old value.
    if (point.x < 0 || point.x >= 8 || point.y < 0 || point.y >= 8) return false;
    square = Coord(static_cast<int>(point.x), static_cast<int>(point.y));
    return true;
  }
  void HighlightLegalMoves(const Board&, Coord square) override { Log("highlight", square); }
  void SelectSquare(Coord square) override { Log("select", square); }
  void DeselectSquare(Coord square) override { Log("deselect", square); }
  void DragPiece(Coord square, WorldPoint) override { Log("drag", square); }
  void ResetPiecePosition(Coord square) override { Log("reset", square); }

  std::vector<std::string> calls;

 private:
  void Log(const std::string& what, Coord square) {
    // The world point of a drag is not recorded, so two drag frames of one piece give equal
    // entries.
    calls.push_back(what + " " + BoardRepresentation::SquareNameFromCoordinate(square));
  }
};

class FakeCamera : public SceneCamera {
 public:
  WorldPoint ScreenToWorldPoint(ScreenPoint point) const override { return {point.x, point.y}; }
};

class FakeInput : public PointerInput {
 public:
  ScreenPoint PointerPosition() const override { return position; }
  bool PrimaryWentDown() const override { return primaryDown; }
  bool PrimaryHeld() const override { return primaryHeld; }
  bool PrimaryWentUp() const override { return primaryUp; }
  bool SecondaryWentDown() const override { return secondaryDown; }
  bool LeftAltHeld() const override { return leftAlt; }

  ScreenPoint position;
  bool primaryDown = false;
  bool primaryHeld = false;
  bool primaryUp = false;
  bool secondaryDown = false;
  bool leftAlt = false;
};

class FakeHover : public BoardHover {
 public:
  bool IsMouseOver() const override { return mouseOver; }
  bool mouseOver = true;
};

class FakeSounds : public SoundPlayer {
 public:
  void PlaySound(std::string_view name) override { played.emplace_back(name); }
  std::vector<std::string> played;
};

// What a frame's pointer does, over the centre of a named square ("off" for off the board).
enum class Pointer { Press, Hold, Release, Move, RightClick };

struct FakeScene {
  FakeBoardView boardUI;
  FakeCamera cam;
  FakeInput input;
  FakeHover gameManager;
  FakeSounds audio;

  HumanPlayerScene Scene() { return {boardUI, cam, input, gameManager, audio}; }

  // Sets up the input of the next frame.
  void Next(Pointer pointer, const std::string& square) {
    // The four button flags are overwritten on each call, so none carries over from the previous
    // frame; leftAlt keeps its value until the test changes it.
    input.primaryDown = pointer == Pointer::Press;
    // A press also counts as held, which is what MoveInput reads to place a selected piece.
    input.primaryHeld = pointer == Pointer::Press || pointer == Pointer::Hold;
    input.primaryUp = pointer == Pointer::Release;
    input.secondaryDown = pointer == Pointer::RightClick;
    if (square == "off") {
      // Negative coordinates make TryGetSquareUnderMouse fail; gameManager.mouseOver is a separate
      // switch and stays as it was.
      input.position = {-5.0f, -5.0f};
    } else {
      // "e2" gives 'e' - 'a' = 4 and '2' - '1' = 1, so the pointer lands on (4.5, 1.5), which
      // truncates back to Coord(4, 1).
      input.position = {static_cast<float>(square[0] - 'a') + 0.5f, static_cast<float>(square[1] - '1') + 0.5f};
    }
  }
};

}  // namespace Chess::Game::Testing
