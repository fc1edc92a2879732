#include <algorithm>

#include "platform/core/log.h"
#include "players/ai_player.h"
#include "puzzle/game/game_manager.h"
#include "puzzle/game/replay_defences.h"

// A solved level played again: the defender answers with each of its defences in turn, and any
// move that still mates is right against them.

namespace Chess::Game {

bool GameManager::PlayReplayDefence() {
  // A wrong move or a final move that did not mate has ended the attempt: its reply is searched.
  if (moveJudgedIncorrect || SolverMovesLeft() < 1) return false;
  const bool storedRemains = aiMateMoveCounter < static_cast<int>(aiMateMoveList.size());
  const Move stored = storedRemains ? aiMateMoveList[aiMateMoveCounter] : Move::InvalidMove();
  // Only the answers to the key are kept; later in the line the longest defence is chosen anew.
  std::vector<Move> met;
  if (moveCounter == 1)
    for (const std::int32_t value : LevelProgress(currentSelectedMate, currentSelectedLevel).defencesMet)
      met.emplace_back(static_cast<uint16_t>(value));
  const std::optional<Move> reply = ReplayDefences::Choose(board, SolverMovesLeft(), met, stored);
  if (!reply) {
    Platform::Log("No defence was proven in time; the defender keeps to the stored line");
    return false;
  }
  aiMateMoveCounter += 1;
  if (*reply != stored) offStoredLine = true;
  playerToMove->NotifyTurnToMove(true);
  static_cast<AIPlayer*>(playerToMove)->SetCustomMove(*reply);
  return true;
}

bool GameManager::StillMates(Move move) const {
  const std::optional<bool> mates = ReplayDefences::StillMates(board, move, SolverMovesLeft());
  // An unsettled proof lets the move stand: the verdict after the last move tests the mate itself.
  if (!mates) Platform::Log("The proof of " + move.Name() + " did not settle in time; the move stands");
  return mates.value_or(true);
}

Move GameManager::ProvenHint() const {
  const std::optional<Move> move = ReplayDefences::SoonestMate(board, SolverMovesLeft());
  return move.value_or(Move::InvalidMove());
}

void GameManager::RecordDefenceMet(SaveData::LevelSaveData& level) {
  if (currentSelectedMate < 1 || gameMoves.size() < 2) return;
  std::vector<std::int32_t>& met = level.defencesMet;
  const std::int32_t reply = gameMoves[1].Value();
  if (std::find(met.begin(), met.end(), reply) == met.end()) met.push_back(reply);
  if (level.mastered) return;
  Board afterKey;
  afterKey.LoadPosition(customPosition);
  afterKey.MakeMove(gameMoves[0]);
  const std::optional<std::vector<Move>> main = ReplayDefences::MainDefences(afterKey, mateMoveCount);
  // Unsettled, the mark waits for the next win.
  if (!main) return;
  level.mastered = std::all_of(main->begin(), main->end(), [&](Move defence) {
    return std::find(met.begin(), met.end(), defence.Value()) != met.end();
  });
}

}  // namespace Chess::Game
