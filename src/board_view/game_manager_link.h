/*
 * Forwards the board's requests to the game controller and keeps no state of its own, so each
 * answer is the controller's current one.
 */
#pragma once
#include "board_view/board_game_link.h"
#include "puzzle/game/game_manager.h"

namespace Chess::Game {

// The board's link to the scene's one game controller.
class GameManagerLink final : public BoardGameLink {
 public:
  explicit GameManagerLink(GameManager& game) : game_(game) {}
  bool IsMouseOver() const override { return game_.IsMouseOver(); }
  void showMouseOver(bool isOver) override { game_.showMouseOver(isOver); }
  void deactivateHintLine() override { game_.deactivateHintLine(); }
  bool showDebugIndex() const override { return game_.settings.showDebugIndex; }
  Platform::Event<int, int>& OnGameRetry() override { return game_.OnGameRetry; }

 private:
  // Held by reference: the controller must outlive this link, and the board's subscription goes
  // through it.
  GameManager& game_;
};

}  // namespace Chess::Game
