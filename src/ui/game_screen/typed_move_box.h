#pragma once
#include <string>

#include "runtime/canvas/text.h"
#include "runtime/component.h"
#include "runtime/scene_object.h"
#include "ui/game_screen/game_screen_look.h"
#include "ui/screens/modal_panel.h"
#include "view/board_settings.h"
#include "view/typed_move_view.h"

namespace Kora {

// The move typed on the keyboard, in a pill over the top of the board's squares, with the keys that
// act on it under it; its colour turns when Enter finds no such move. A modal panel while open: the
// back key closes it, and the game's shortcut keys stand aside.
class TypedMoveBox final : public Runtime::Component, public Chess::Game::TypedMoveView, public ModalPanel {
 public:
  struct Parts {
    Runtime::Ui::Text* move = nullptr;
    Runtime::Ui::Text* help = nullptr;
  };
  TypedMoveBox(Parts parts, GameScreenLook look) : parts_(parts), look_(std::move(look)) {}

  void ShowTypedMove(std::string_view text, bool refused) override;
  void HideTypedMove() override { Object().SetActive(false); }
  bool TypedMoveShown() const override { return Object().ActiveSelf(); }

  bool IsModalOpen() const override { return TypedMoveShown(); }
  void OnBackKey() override { HideTypedMove(); }

  const Parts& Shown() const { return parts_; }

 private:
  Parts parts_;
  GameScreenLook look_;
};

// The box under `overlay` (a canvas over the screens), placed over the board where the game
// screen's layout puts the squares for each shape and board setting; closed.
TypedMoveBox& CreateTypedMoveBox(Runtime::SceneObject& overlay, const Chess::Game::BoardSettingsPort& boardSettings,
                                 GameScreenLook look = LoadGameScreenLook());

}  // namespace Kora
