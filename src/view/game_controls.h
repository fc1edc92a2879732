#pragma once
#include <string>
#include <vector>

#include "chess/move.h"
#include "platform/core/event.h"
#include "view/game_id_and_modes.h"

namespace Chess::Game {

// Moves played from a position: the attempt so far, or the stored solution.
struct MoveLine {
  std::string fen;
  std::vector<Move> moves;
  // The move that failed the attempt, by its index in `moves`; -1 for none.
  int wrongPly = -1;
};

// What the game screen (its buttons, banners, counter and graph) asks of the game and is told by
// it. The screen holds no game state: everything it shows of the game is read here.
class GameControls {
 public:
  virtual ~GameControls() = default;

  // The buttons.
  virtual void OnHintPressed() = 0;
  virtual void OnRetryPressed() = 0;
  // After a failed puzzle: the position before the wrong move, the moves before it kept.
  virtual void OnRetryFromHerePressed() = 0;
  virtual void OnReplayPressed() = 0;
  // A catalogue puzzle's stored line is shown: during an attempt (on the solver's turn) it ends the
  // attempt as a failure; on the failure panel it follows the failure. Either way the level, solved
  // afterwards, is not solved. Raises SolutionRevealed when taken.
  virtual void OnShowSolutionPressed() = 0;
  virtual void SkipLevel() = 0;
  virtual void NextLevel() = 0;
  virtual void UndoMove() = 0;
  // 0 queen, 1 rook, 2 bishop, 3 knight.
  virtual void SelectPromotion(int index) = 0;
  // The same game again from its start (the win dialog's replay).
  virtual void StartGame() = 0;
  // Toggles the bookmark of the puzzle being played; saveData keeps it at once.
  virtual void bookMarkCurrentLevel() = 0;
  virtual void saveData() = 0;
  // The player to move is stepped only while the screen shows the game and takes a move.
  virtual void SetPlaying(bool playing) = 0;

  // The game being played.
  virtual Game_ID SelectedGame() const = 0;
  virtual int SelectedGroup() const = 0;
  virtual int SelectedLevel() const = 0;
  // The record being played, as the catalogue holds it (empty in a free game).
  virtual const std::string& PlayedRecord() const = 0;
  // The solver moves the puzzle allows.
  virtual int SolverMoveCount() const = 0;
  // The best stars saved for the puzzle being played, and whether it is bookmarked.
  virtual int SavedStars() const = 0;
  virtual bool CurrentLevelBookmarked() const = 0;
  virtual bool WhiteToMove() const = 0;
  // No result yet: no mate, draw or stalemate has ended the game.
  virtual bool Undecided() const = 0;
  virtual bool HasPlayerToMove() const = 0;
  // A final solver move that did not mate waits for the defender's reply.
  virtual bool AwaitsDefenderReply() const = 0;
  // The moves of the game being played, from the position it started in (a free game: since its
  // latest start or undo), the wrong one marked once it has failed the attempt.
  virtual MoveLine AttemptLine() const = 0;
  // The puzzle's stored line: the solver's moves and the defender's stored replies.
  virtual MoveLine StoredLine() const = 0;
  // This attempt is of a level whose solution has been shown in this session.
  virtual bool SolutionWasShown() const = 0;

  // A person made a move; the game was retried (group, level); stars were earned; a puzzle or
  // challenge was solved (the hint string; raised by every game).
  virtual Platform::Event<Move>& HumanMoveMade() = 0;
  virtual Platform::Event<int, int>& GameRetried() = 0;
  virtual Platform::Event<int>& StarsRewarded() = 0;
  virtual Platform::Event<std::string>& GameSolved() = 0;
  // The solution of the level being played was shown (group, level).
  virtual Platform::Event<int, int>& SolutionRevealed() = 0;
};

}  // namespace Chess::Game
