#include "ui/game_screen/failure_explanation.h"

#include "board_view/board_ui.h"
#include "chess/board_representation.h"

namespace Kora {
namespace {

// The message bar holds two short lines: what was played, then what it left.
std::string BrokenAfterColon(std::string line) {
  if (const size_t colon = line.find(": "); colon != std::string::npos) line.replace(colon, 2, ":\n");
  return line;
}

}  // namespace

void FailureExplanation::Ask(const Runtime::Scene& scene) {
  if (!why_ || Awaited() || shown_) return;
  Chess::Game::BoardUI* board = scene.FindComponent<Chess::Game::BoardUI>();
  // The arrow hides by deactivating its object, which a scene search would pass over.
  Chess::Game::HintArrow* arrow = board ? board->Object().GetComponentInChildren<Chess::Game::HintArrow>() : nullptr;
  if (!why_->Ask()) return;
  board_ = board;
  arrow_ = arrow;
}

void FailureExplanation::Update() {
  if (!why_) return;
  if (const auto answer = why_->TakeAnswer()) Show(*answer);
}

void FailureExplanation::Forget() {
  if (why_) why_->Drop();
  shown_ = false;
}

void FailureExplanation::Show(const Chess::Game::WrongMoveWhy::Answer& answer) {
  shown_ = true;
  const Chess::Move reply = answer.reply;
  if (board_ && !reply.IsInvalid() && !answer.replyPlayed) {
    answered_.LoadPosition(answer.fen);
    answered_.MakeMove(answer.wrongMove);
    answered_.MakeMove(reply);
    board_->OnMoveMade(answered_, reply, true);
  }
  // After the move: a move made on the board view takes the arrow away.
  if (board_ && arrow_ && !reply.IsInvalid())
    arrow_->Show(board_->PositionFromCoord(Chess::BoardRepresentation::CoordFromIndex(reply.StartSquare()), 0.0f),
                 board_->PositionFromCoord(Chess::BoardRepresentation::CoordFromIndex(reply.TargetSquare()), 0.0f));
  showLine_(BrokenAfterColon(answer.text));
}

}  // namespace Kora
