#include "ui/game_screen/failure_explanation.h"

#include <chrono>

#include "board_view/board_ui.h"
#include "chess/board_representation.h"
#include "puzzle/game/game_manager.h"
#include "puzzle/why/question_from_attempt.h"

namespace Kora {
namespace {

// The message bar holds two short lines: what was played, then what it left.
std::string BrokenAfterColon(std::string line) {
  if (const size_t colon = line.find(": "); colon != std::string::npos) line.replace(colon, 2, ":\n");
  return line;
}

}  // namespace

void FailureExplanation::Ask(const Chess::Game::GameManager& game, const Runtime::Scene& scene) {
  if (Awaited() || shown_) return;
  const auto question = Chess::Game::QuestionFromAttempt(
      {game.customPosition, game.gameMoves, game.moveCounter, game.mateMoveCount + 1});
  if (!question) return;
  Chess::Game::BoardUI* board = scene.FindComponent<Chess::Game::BoardUI>();
  board_ = board;
  // The arrow hides by deactivating its object, which a scene search would pass over.
  arrow_ = board ? board->Object().GetComponentInChildren<Chess::Game::HintArrow>() : nullptr;
  question_ = *question;
  // As long as the computer may think about a move of its own, and no longer.
  explainer_ = std::make_unique<Chess::Game::WrongMoveExplainer>(
      std::chrono::milliseconds(game.settings.aiSettings.searchTimeMillis));
  explainer_->Start(question_);
}

void FailureExplanation::Update() {
  if (!explainer_) return;
  if (const auto explanation = explainer_->TakeExplanation()) Show(*explanation);
}

void FailureExplanation::Forget() {
  explainer_.reset();
  shown_ = false;
}

void FailureExplanation::Show(const Chess::Game::WrongMoveExplanation& explanation) {
  shown_ = true;
  const Chess::Move reply = explanation.reply;
  if (board_ && !reply.IsInvalid() && question_.playedReply.IsInvalid()) {
    answered_.LoadPosition(question_.fen);
    answered_.MakeMove(question_.wrongMove);
    answered_.MakeMove(reply);
    board_->OnMoveMade(answered_, reply, true);
  }
  // After the move: a move made on the board view takes the arrow away.
  if (board_ && arrow_ && !reply.IsInvalid())
    arrow_->Show(board_->PositionFromCoord(Chess::BoardRepresentation::CoordFromIndex(reply.StartSquare()), 0.0f),
                 board_->PositionFromCoord(Chess::BoardRepresentation::CoordFromIndex(reply.TargetSquare()), 0.0f));
  showLine_(BrokenAfterColon(explanation.text));
}

}  // namespace Kora
