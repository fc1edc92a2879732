#pragma once
#include <array>
#include <optional>
#include <string>

#include "platform/device/clipboard.h"
#include "runtime/canvas/button.h"
#include "runtime/canvas/image.h"
#include "runtime/canvas/rect_transform.h"
#include "runtime/canvas/text.h"
#include "ui/editor/position_draft.h"
#include "ui/menu_kit/menu_look.h"
#include "ui/screens/screen.h"
#include "view/problem_shelf.h"
#include "view/problem_solving.h"

namespace Kora {

// The position editor ("editor"): pieces dragged from the palette onto the board, between its
// squares and off it; the side to move, the castling rights, a cleared or turned board and a FEN
// pasted from the clipboard. Solve hands a position the rules core accepts to the solver, off the
// frame, and shows what it proved; a refused one shows the rules core's reason instead. Cancel, Back
// and any edit call a running proof off.
class EditorScreen final : public Screen {
 public:
  // The two buttons of a choice, or one switch: its fill and label show whether it is on.
  struct Toggle {
    Runtime::Ui::Button* button = nullptr;
    Runtime::Ui::Image* fill = nullptr;
    Runtime::Ui::Text* label = nullptr;
  };
  struct Parts {
    Runtime::Ui::RectTransform* screenRect = nullptr;
    Runtime::Ui::RectTransform* board = nullptr;
    // By board square (a1 = 0): the square's node and the piece image on it.
    std::array<Runtime::Ui::RectTransform*, 64> squares{};
    std::array<Runtime::Ui::Image*, 64> pieces{};
    // By the palette's letters (PositionDraft::pieceLetters).
    std::array<Runtime::Ui::RectTransform*, 12> palette{};
    // The piece under the pointer while one is carried.
    Runtime::Ui::RectTransform* carried = nullptr;
    Runtime::Ui::Image* carriedImage = nullptr;
    Toggle sideToMove;
    std::array<Toggle, 4> castling;
    Runtime::Ui::Button* clear = nullptr;
    Runtime::Ui::Button* flip = nullptr;
    Runtime::Ui::Button* paste = nullptr;
    Runtime::Ui::Button* solve = nullptr;
    Runtime::Ui::Button* cancel = nullptr;
    // "My problems": the kept one before and after the one shown, keep, delete, export.
    Runtime::Ui::Button* previousKept = nullptr;
    Runtime::Ui::Button* nextKept = nullptr;
    Runtime::Ui::Button* keep = nullptr;
    Runtime::Ui::Button* remove = nullptr;
    Runtime::Ui::Button* exportKept = nullptr;
    Runtime::Ui::Text* headline = nullptr;
    Runtime::Ui::Text* detail = nullptr;
    // The piece image of each palette letter.
    std::array<std::string, 12> pieceSprites;
  };

  EditorScreen(Runtime::TweenManager& tweens, Platform::Clipboard& clipboard, MenuLook look, Parts parts);

  // How long a proof runs before the progress line says which length it is on.
  float solvingDelay = 0.25f;

  // The solver and the kept problems, once the game's managers exist.
  void Follow(Chess::Game::ProblemSolving& solver, Chess::Game::ProblemShelf& shelf) {
    solver_ = &solver;
    shelf_ = &shelf;
    ShowShelf();
  }

  const PositionDraft& Draft() const { return draft_; }
  bool Flipped() const { return flipped_; }

  // The square under a screen point, or nothing off the board.
  std::optional<int> SquareAt(Runtime::Vec2 screen) const;
  // Where a square's node goes on the board, as anchors (fractions of the board), for the side
  // the board is seen from.
  void PlaceSquares();

  void Update() override;
  void OnShowing() override;
  void OnHiding() override;

 private:
  void PickUpFromBoard(Runtime::Vec2 screen);
  void PickUpFromPalette(int letter, Runtime::Vec2 screen);
  void Carry(Runtime::Vec2 screen);
  void Drop(Runtime::Vec2 screen);
  void Paste();
  void Solve();
  void CancelSolve();
  // The draft changed: the board and the switches show it, and a verdict on the old one goes.
  void Edited();
  void ShowDraft();
  void ShowToggle(const Toggle& toggle, bool on) const;
  void ShowStatus(const std::string& headline, const std::string& detail);
  void ShowSolving(bool solving);
  void Keep();
  void Delete();
  void Export();
  // Shows the kept problem `step` after the one shown (before it when negative), in turn.
  void Browse(int step);
  // Which of keep, delete, export and browse apply to the draft.
  void ShowShelf();

  Platform::Clipboard& clipboard_;
  MenuLook look_;
  Parts parts_;
  Chess::Game::ProblemSolving* solver_ = nullptr;
  Chess::Game::ProblemShelf* shelf_ = nullptr;
  // The verdict on the draft as it stands; an edit drops it.
  std::optional<Chess::Game::ProblemVerdict> verdict_;
  int browsed_ = -1;
  PositionDraft draft_;
  bool flipped_ = false;
  // The piece being carried and the square it left (none from the palette).
  char carriedPiece_ = ' ';
  std::optional<int> carriedFrom_;
  float solvingSeconds_ = 0.0f;
};

}  // namespace Kora
