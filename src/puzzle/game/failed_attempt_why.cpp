/*
 * Turns a failed attempt into a question about its wrong move, starts an explainer on it, and
 * pairs the explanation with the position and move asked about.
 */
#include "puzzle/game/failed_attempt_why.h"

#include <chrono>

#include "puzzle/why/question_from_attempt.h"

namespace Chess::Game {

bool FailedAttemptWhy::Ask() {
  // An attempt given up for its solution, or mated after it, holds no wrong move to explain.
  if (game_.WrongPly() < 0) return false;
  const std::optional<WrongMoveQuestion> question = QuestionFromAttempt(
      {game_.customPosition, game_.gameMoves, game_.moveCounter, game_.mateMoveCount + 1});
  // Leaving before question_ changes keeps an earlier question matched with its explainer.
  if (!question) return false;
  question_ = *question;
  explainer_ = std::make_unique<WrongMoveExplainer>(std::chrono::milliseconds(game_.settings.aiSettings.searchTimeMillis));
  explainer_->Start(question_);
  return true;
}

std::optional<WrongMoveWhy::Answer> FailedAttemptWhy::TakeAnswer() {
  if (!explainer_) return std::nullopt;
  std::optional<WrongMoveExplanation> explanation = explainer_->TakeExplanation();
  // Callers get the same empty result whether nothing was asked or no explanation came.
  if (!explanation) return std::nullopt;
  return Answer{question_.fen, question_.wrongMove, explanation->reply, !question_.playedReply.IsInvalid(),
                std::move(explanation->text)};
}

}  // namespace Chess::Game
