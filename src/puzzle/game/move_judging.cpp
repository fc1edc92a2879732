#include "chess/fen_utility.h"
#include "platform/core/log.h"
#include "puzzle/game/game_manager.h"
#include "puzzle/game/move_legality.h"

// A chosen move: checked, judged against the stored solution, and played on both boards.

namespace Chess::Game {

void GameManager::OnMoveChosen(Move move) {
  const bool moverIsAI = IsAIPlayer(playerToMove);
  // Never played: a person chooses again, and the computer's stored replies are checked before it
  // is given them, so its own choice is legal.
  if (!IsLegal(board, move)) {
    Platform::Log("Ignored a move that is not legal in the current position: " + move.Name());
    return;
  }
  // A person's promotion is judged by the piece chosen on the panel, not by the one the input
  // offered.
  if (move.IsPromotion() && !moverIsAI) {
    isPlaying = false;
    promotionMove = move;
    // Between two people the promoting side is the one to move, not the side the board shows.
    scene.gameScreen.OpenPromotionSelect(true, board.WhiteToMove);
    return;
  }
  PlayChosenMove(move, moverIsAI);
}

void GameManager::SelectPromotion(int index) {
  scene.gameScreen.OpenPromotionSelect(false, false);
  static constexpr int flags[] = {Move::Flag::PromoteToQueen, Move::Flag::PromoteToRook, Move::Flag::PromoteToBishop,
                                  Move::Flag::PromoteToKnight};
  if (index < 0 || index > 3) return;
  isPlaying = true;
  PlayChosenMove(Move(promotionMove.StartSquare(), promotionMove.TargetSquare(), flags[index]),
                 IsAIPlayer(playerToMove));
}

void GameManager::JudgeSolverMove(Move move) {
  const bool judged =
      (currentSelectedGame == Game_ID::Checkmate_Puzzle && mateMoveCount != 0) ||
      (currentSelectedGame == Game_ID::Daily_Challenge && scene.dailyChallenge.currentChallenge().mateIn != 0);
  if (!judged) return;
  if (offStoredLine) {
    moveJudgedIncorrect = !StillMates(move);
    return;
  }
  const bool stored = moveCounter < static_cast<int>(hintMovesList.size());
  const Move expected = stored ? hintMovesList[moveCounter] : Move::InvalidMove();
  // Catalogue puzzles compare squares only, so any promotion piece on the stored squares passes;
  // challenges compare the whole move.
  const bool correct =
      stored && (currentSelectedGame == Game_ID::Checkmate_Puzzle
                     ? expected.StartSquare() == move.StartSquare() && expected.TargetSquare() == move.TargetSquare()
                     : Move::SameMove(expected, move));
  moveJudgedIncorrect = !correct;
}

// A wrong move is still played: it stays on the board beside its verdict. It is judged against
// the solution before it is counted, and its failure starts once it is on the board, as the wrong
// tick marks the move the board shows.
void GameManager::PlayChosenMove(Move move, bool moverIsAI) {
  moveJudgedIncorrect = false;
  if (!moverIsAI) {
    if (moveCounter == 0 && currentSelectedGame == Game_ID::Checkmate_Puzzle) onFirstMoveTried.Raise(move);
    beforeSolverMove = AttemptPointNow();
    JudgeSolverMove(move);
  }
  makeMove(move, moverIsAI);
  if (moveJudgedIncorrect) OnGameOver(move, "InCorrect\nMove");  // the capital C is the game's own spelling
  if (moverIsAI) waitForOpponent = false;
  if (moverIsAI && meetsOtherDefences && move != storedReplyNow) offStoredLine = true;
  NotifyPlayerToMove();
}

void GameManager::makeMove(Move move, bool animated) {
  board.MakeMove(move);
  searchBoard.MakeMove(move);
  gameMoves.push_back(move);
  addToUndoStack(FenUtility::CurrentFen(board));
  onMoveMade.Raise(move);
  scene.boardUI.OnMoveMade(board, move, animated);
  if (animated) return;
  onHumanMoveMade.Raise(move);
  // Counted before the verdict: a failure with no reply to wait for is reported at once, and its
  // count includes the failing move.
  moveCounter += 1;
  hintCounter = moveCounter;
  checkMateGameMove(move);
  hintPlayed = true;
}

}  // namespace Chess::Game
