#include "chess/fen_utility.h"
#include "chess/move_generator.h"
#include "puzzle/catalogue/level_record.h"
#include "puzzle/game/game_manager.h"
#include "puzzle/game/move_legality.h"

// "Show solution": the stored line, what showing it does to the attempt, and the attempt's moves
// as the move list shows them.

namespace Chess::Game {
namespace {

// A mate in 1 may be stored without its move: then any mate is its solution.
Move AMateInOne(const Board& position) {
  Board board = position;
  MoveGenerator generator;
  for (const Move move : generator.GenerateMoves(board)) {
    board.MakeMove(move, true);
    MoveGenerator replies;
    const bool mates = replies.GenerateMoves(board).Empty() && replies.InCheck();
    board.UnmakeMove(move, true);
    if (mates) return move;
  }
  return Move::InvalidMove();
}

}  // namespace

MoveLine GameManager::AttemptLine() const {
  return {loadCustomPosition ? customPosition : std::string(FenUtility::startFen), gameMoves, wrongPly};
}

// The line of the record, not of the defence on the board: a replay's defender may have left it.
// It stops at a move the position does not allow (a record the catalogue's checks let through with
// a promotion flag of another piece would still be read).
MoveLine GameManager::StoredLine() const {
  MoveLine line;
  if (currentSelectedGame != Game_ID::Checkmate_Puzzle || currentPlayedLevelData.empty()) return line;
  const LevelRecord record = ParseLevelRecord(currentPlayedLevelData, currentSelectedMate);
  line.fen = record.fen;
  Board board;
  board.LoadPosition(record.fen);
  std::vector<Move> stored;
  for (size_t i = 0; i < record.solverMoves.size(); ++i) {
    stored.push_back(record.solverMoves[i]);
    if (i < record.defenderReplies.size()) stored.push_back(record.defenderReplies[i]);
  }
  if (stored.empty()) stored.push_back(AMateInOne(board));
  for (const Move move : stored) {
    if (!IsLegal(board, move)) break;
    board.MakeMove(move);
    line.moves.push_back(move);
  }
  return line;
}

// Taken on the failure panel of a catalogue puzzle, once the failure has had its reply, or on the
// solver's turn during an attempt; never while the defender or the promotion choice is awaited.
void GameManager::OnShowSolutionPressed() {
  if (currentSelectedGame != Game_ID::Checkmate_Puzzle || scene.gameScreen.levelCompleted) return;
  // A streak or the three minutes is the player's own play: no help is offered in one.
  if (InRun() && !levelSequence->OffersHints()) {
    scene.gameScreen.showMessage("No solutions in this run");
    return;
  }
  if (scene.gameScreen.levelFailed) {
    if (scene.scheduler.IsRunning(wrongMoveRoutine)) return;
  } else {
    if (!isPlaying || playerToMove == nullptr || IsAIPlayer(playerToMove) || gameResult != Result::Playing) return;
    GiveUpAttempt();
  }
  solutionShown = true;
  // A rated attempt the solution was shown in is lost.
  if (InRun()) levelSequence->AttemptHelped();
  levelsSolutionShown.insert({currentSelectedMate, currentSelectedLevel});
  OnSolutionShown.Raise(currentSelectedMate, currentSelectedLevel);
}

// The attempt fails where it stands: the loss is recorded as a wrong move's would be, and Rewind
// comes back to this position with every move kept.
void GameManager::GiveUpAttempt() {
  playerToMove->EndSearch();
  hintSearchPending = false;
  hintFound.store(false, std::memory_order_relaxed);
  deactivateHintLine();
  beforeSolverMove = AttemptPointNow();
  isPlaying = false;
  scene.gameScreen.levelCompleted = false;
  scene.gameScreen.levelFailed = true;
  OpenPopUp("MateAfterGameOver");
  TellAttemptEnded(currentSelectedLevel, false);
  OnGameOverCallBack.Raise(moveCounter, hintString);
}

void GameManager::MatedAfterSolution() {
  isPlaying = false;
  scene.gameScreen.levelCompleted = false;
  scene.gameScreen.levelFailed = true;
  activateTick(true, true, SquarePosition(gameMoves.back().TargetSquare()));
  OpenPopUp("MateAfterGameOver");
  scene.gameScreen.showMessage("Checkmate, not solved:\nthe solution was shown");
  TellAttemptEnded(currentSelectedLevel, false);
  OnGameOverCallBack.Raise(moveCounter, hintString);
}

}  // namespace Chess::Game
