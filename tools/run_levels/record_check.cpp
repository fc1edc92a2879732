/*
 * Plays a shipped puzzle in the windowless game scene and reports whether the game judged the
 * attempt as it should. Both checks share one path: Open loads the puzzle in a fresh scene and
 * waits for the solver's turn, moves go in through EnterMove, and Verdict waits for the result.
 * PlaySolution enters the whole line and wants a win, while PlayWrongFirstMove enters a single bad
 * move and wants a failure. Each wait is bounded by the context's turnLimit, so a game that hangs
 * comes back as "stuck".
 */
#include "record_check.h"

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "chess/board.h"
#include "chess/long_algebraic.h"
#include "chess/move_generator.h"
#include "level_run_scene.h"
#include "puzzle/catalogue/level_record.h"

namespace Tools {

using namespace Chess;
using namespace Chess::Game;

std::string PuzzleEntry::Name() const {
  if (challenge) return "challenge " + std::to_string(index);
  return "level " + std::to_string(group) + "/" + std::to_string(index);
}

namespace {

// Takes the board by value, so the trial move leaves the caller's position alone. No legal reply
// is not enough, since that also fits stalemate; the side to move must be in check as well.
bool Mates(Board board, Move move) {
  board.MakeMove(move);
  MoveGenerator generator;
  return generator.GenerateMoves(board).Empty() && generator.InCheck();
}

std::vector<Move> LegalMoves(Board board) {
  MoveGenerator generator;
  const MoveList list = generator.GenerateMoves(board);
  return {list.begin(), list.end()};
}

const char* ResultName(GameManager::Result result) {
  switch (result) {
    case GameManager::Result::Playing: return "still playing";
    case GameManager::Result::WhiteIsMated: return "White is mated";
    case GameManager::Result::BlackIsMated: return "Black is mated";
    case GameManager::Result::Stalemate: return "stalemate";
    case GameManager::Result::Repetition: return "repetition";
    case GameManager::Result::FiftyMoveRule: return "fifty-move rule";
    case GameManager::Result::InsufficientMaterial: return "insufficient material";
  }
  return "?";
}

// The failure kind of the message the failure sequence showed.
std::string FailureKind(const std::string& message) {
  // The texts must match the game's messages exactly, line break included; a message with other
  // wording is reported as plain "failed".
  if (message == "InCorrect\nMove") return "judged incorrect";
  if (message == "Checkmate\nFailed") return "did not mate";
  return "failed";
}

// The solver move is counted from 0 in the code and from 1 in the text, so 0 prints as "solver
// move 1".
std::string MoveAt(int solverMove, Move move, const std::string& fen) {
  return "solver move " + std::to_string(solverMove + 1) + " " + Chess::ToLongAlgebraic(move) + " on " + fen;
}

// A fresh game scene with the puzzle loaded, and the record read.
struct LoadedPuzzle {
  // Must stay declared before the scene: members are built in this order, so a record that does
  // not parse throws before a game is started.
  LevelRecord record;
  LevelRunScene scene;

  LoadedPuzzle(const RecordCheckContext& context, const PuzzleEntry& entry)
      : record(ParseLevelRecord(entry.record, entry.mateCount)), scene(context.settings, context.challenges) {
    if (entry.challenge)
      scene.StartChallenge(entry.index);
    else
      scene.StartLevel(entry.group, entry.index);
  }
};

// How an attempt ended after its last move: a win, a failure with its message, or neither.
CheckOutcome Verdict(LevelRunScene& scene, const RecordCheckContext& context, const std::string& where) {
  // A failure settles only once its message is shown, so LastMessage has something to classify
  // below. If neither a win nor a failure holds after the wait, the position itself ended the
  // game.
  if (!scene.RunUntil([&] { return scene.Settled(); }, context.turnLimit))
    return {"stuck", "no verdict after " + where};
  if (scene.Won()) return {};
  if (scene.FailureShown()) return {FailureKind(scene.LastMessage()), where};
  return {"game ended early", std::string(ResultName(scene.Game().gameResult)) + " after " + where};
}

// Loads the puzzle in a fresh scene and waits for the solver's first turn; a failed outcome when
// either goes wrong.
CheckOutcome Open(std::optional<LoadedPuzzle>& puzzle, const RecordCheckContext& context, const PuzzleEntry& entry) {
  try {
    // Built in place inside the caller's optional because the scene's human player factory holds a
    // reference to the scene, which a move or copy would leave pointing at the old object.
    puzzle.emplace(context, entry);
  } catch (const LevelRecordError& error) {
    return {"bad record", error.what(), false, false};
  }
  LevelRunScene& scene = puzzle->scene;
  const std::string where = "before solver move 1 on " + scene.Fen();
  // Settled also ends the wait, so a puzzle that is over before the first move is reported at once
  // instead of after the full time limit.
  if (!scene.RunUntil([&] { return scene.SolverToMove() || scene.Settled(); }, context.turnLimit))
    return {"stuck", where, false, false};
  if (!scene.SolverToMove())
    return {"game ended early", std::string(ResultName(scene.Game().gameResult)) + " " + where, false, false};
  return {};
}

}  // namespace

CheckOutcome PlaySolution(const RecordCheckContext& context, const PuzzleEntry& entry) {
  std::optional<LoadedPuzzle> puzzle;
  if (CheckOutcome opened = Open(puzzle, context, entry); !opened.Passed()) return opened;
  LevelRunScene& scene = puzzle->scene;
  const LevelRecord& record = puzzle->record;

  std::vector<Move> line = record.solverMoves;
  if (line.empty()) {
    // A mate in 1 may come without its move: any mate wins.
    const std::vector<Move> legal = LegalMoves(scene.Game().board);
    const auto mate = std::find_if(legal.begin(), legal.end(), [&](Move move) { return Mates(scene.Game().board, move); });
    if (mate == legal.end()) return {"bad record", "no mating move on " + scene.Fen()};
    line.push_back(*mate);
  }
  bool deviated = false;
  std::string afterReply;
  for (size_t k = 0; k < line.size(); k++) {
    if (k > 0) {
      if (!scene.RunUntil([&] { return scene.SolverToMove() || scene.Settled(); }, context.turnLimit))
        return {"stuck", "no reply to solver move " + std::to_string(k) + " on " + scene.Fen(), deviated};
      if (!scene.SolverToMove())
        return {"game ended early",
                std::string(ResultName(scene.Game().gameResult)) + " before " + MoveAt(k, line[k], scene.Fen()),
                deviated};
      // The first reply that left the stored line is what the rest of the attempt follows from.
      const Move reply = scene.Game().gameMoves.back();
      // It is the solver's turn again, so the last game move is the defender's. Before solver move
      // k (from 0) it answers move k - 1: at k = 1 it is compared with defenderReplies[0].
      const Move stored = record.defenderReplies.at(k - 1);
      if (!deviated && !Move::SameMove(reply, stored)) {
        deviated = true;
        afterReply = ", after the defender's reply " + std::to_string(k) + " " + Chess::ToLongAlgebraic(reply) +
                     " instead of the stored " + Chess::ToLongAlgebraic(stored);
      }
    }
    // Built before the move is entered, so the text shows the position the move was played from.
    const std::string where = MoveAt(static_cast<int>(k), line[k], scene.Fen()) + afterReply;
    if (!scene.EnterMove(line[k])) return {"not legal", where, deviated};
    // A failure verdict ends the attempt even with stored moves left; after the last move a
    // verdict is due in any case.
    if (scene.FailureStarted() || k + 1 == line.size()) {
      CheckOutcome outcome = Verdict(scene, context, where);
      outcome.defenderDeviated = deviated;
      return outcome;
    }
  }
  return {};
}

CheckOutcome PlayWrongFirstMove(const RecordCheckContext& context, const PuzzleEntry& entry, uint64_t seed) {
  std::optional<LoadedPuzzle> puzzle;
  if (CheckOutcome opened = Open(puzzle, context, entry); !opened.Passed()) return opened;
  LevelRunScene& scene = puzzle->scene;
  const LevelRecord& record = puzzle->record;

  const Board& board = scene.Game().board;
  const bool anyMateWins = entry.mateCount == 0;
  std::vector<Move> wrong;
  for (const Move move : LegalMoves(board)) {
    // In deeper mates only the squares are compared, so promoting to another piece on the stored
    // squares is not picked as a wrong move. In a mate in 1 each mating move counts as right,
    // whatever the record stores.
    const bool right = anyMateWins ? Mates(board, move)
                                   : move.StartSquare() == record.solverMoves[0].StartSquare() &&
                                         move.TargetSquare() == record.solverMoves[0].TargetSquare();
    if (!right) wrong.push_back(move);
  }
  if (wrong.empty()) return {"", noWrongMove};
  // Seeded by the puzzle too, so a sample picks the same move for a record as the whole run does.
  std::seed_seq seeds{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32),
                      static_cast<uint32_t>(record.identifier), static_cast<uint32_t>(record.identifier >> 32)};
  std::mt19937_64 random(seeds);
  // The remainder is used rather than a standard distribution, whose results may differ between
  // library implementations. The pick also depends on the order of the legal moves, so a change
  // there can select another move for the same seed.
  const Move move = wrong[random() % wrong.size()];
  const std::string where = "wrong " + MoveAt(0, move, scene.Fen());
  if (!scene.EnterMove(move)) return {"not legal", where};
  const CheckOutcome outcome = Verdict(scene, context, where);
  if (outcome.Passed()) return {"wrong move won", where};
  // Here the expected result is a failure verdict of whichever kind, which falls through to the
  // empty outcome, a pass. A hang or a game that ended without a verdict means the wrong move was
  // never refused.
  if (outcome.kind == "stuck" || outcome.kind == "game ended early") return {"wrong move not failed", outcome.detail};
  return {};
}

}  // namespace Tools
