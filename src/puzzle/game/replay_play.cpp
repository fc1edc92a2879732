#include <algorithm>

#include "platform/core/log.h"
#include "players/ai_player.h"
#include "puzzle/game/game_manager.h"
#include "puzzle/game/move_legality.h"
#include "puzzle/game/replay_defences.h"

// A solved level played again: the defender answers with each of its defences in turn, and any
// move that still mates is right against them.

namespace Chess::Game {

bool GameManager::ProveDefences() {
  if (currentSelectedGame != Game_ID::Checkmate_Puzzle || mateMoveCount < 1) return false;
  // A wrong move or a final move that did not mate has ended the attempt: its reply is searched.
  if (moveJudgedIncorrect || SolverMovesLeft() < 1) return false;
  const bool afterKey = moveCounter == 1;
  // A first attempt proves only the answers to the key; the proof runs on while the stored reply
  // is played.
  if (!meetsOtherDefences && !afterKey) return false;
  proofAfterKey = afterKey;
  defenceProof.Start(board, SolverMovesLeft(), std::chrono::milliseconds(settings.aiSettings.searchTimeMillis),
                     settings.aiSettings.useThreading);
  if (meetsOtherDefences) {
    const bool storedRemains = aiMateMoveCounter < static_cast<int>(aiMateMoveList.size());
    storedReplyNow = storedRemains ? aiMateMoveList[aiMateMoveCounter] : Move::InvalidMove();
    aiMateMoveCounter += 1;
    defenderAwaitsProof = true;
    playerToMove->NotifyTurnToMove(true);
  }
  if (defenceProof.Ready()) TakeDefenceProof();
  return meetsOtherDefences;
}

void GameManager::TakeDefenceProof() {
  const std::optional<ReplyOutcomes> outcomes = defenceProof.Take();
  if (outcomes && proofAfterKey) keyMainDefences = ReplayDefences::MainDefences(*outcomes, mateMoveCount);
  if (!defenderAwaitsProof) return;
  defenderAwaitsProof = false;
  // Only the answers to the key are kept; later in the line the longest defence is chosen anew.
  std::vector<Move> met;
  if (proofAfterKey)
    for (const std::int32_t value : LevelProgress(currentSelectedMate, currentSelectedLevel).defencesMet)
      met.emplace_back(static_cast<uint16_t>(value));
  std::optional<Move> reply =
      outcomes ? ReplayDefences::Choose(*outcomes, SolverMovesLeft(), met, storedReplyNow) : std::nullopt;
  if (!reply && !storedReplyNow.IsInvalid() && IsLegal(board, storedReplyNow)) reply = storedReplyNow;
  if (!reply) {
    Platform::Log("No defence was proven in time; the defender searches instead");
    playerToMove->NotifyTurnToMove(false);
    return;
  }
  static_cast<AIPlayer*>(playerToMove)->SetCustomMove(*reply);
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
  if (mateMoveCount < 1 || gameMoves.size() < 2) return;
  std::vector<std::int32_t>& met = level.defencesMet;
  const std::int32_t reply = gameMoves[1].Value();
  if (std::find(met.begin(), met.end(), reply) == met.end()) met.push_back(reply);
  // Unproven yet, the mark waits for a later win.
  if (level.mastered || !keyMainDefences) return;
  level.mastered = std::all_of(keyMainDefences->begin(), keyMainDefences->end(), [&](Move defence) {
    return std::find(met.begin(), met.end(), defence.Value()) != met.end();
  });
}

}  // namespace Chess::Game
