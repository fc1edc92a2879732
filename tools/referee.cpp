/*
 * Has a separate UCI engine check stored mate lines move by move. Referee::Check replays a line on
 * its own board while growing the matching UCI move list, and at each step asks MateScore two
 * things: whether another move wins in time, and whether the stored move mates on schedule. The
 * first failed answer ends the check with a reason. CheckAllWithReferee spreads the tasks over
 * several threads, each with its own Referee and engine.
 */
#include "referee.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "chess/board.h"
#include "chess/board_representation.h"
#include "chess/move_generator.h"
#include "chess/text.h"
#include "puzzle_line.h"

namespace Tools {
namespace {

using Chess::Move;

// The score of an info line ("... score mate 3 ..."), skipping bound-only reports.
struct InfoScore {
  bool present = false;
  bool isMate = false;
  // Counted in moves for a mate and in the engine's own score units otherwise; negative means the
  // side to move stands worse.
  int value = 0;
};

InfoScore ReadScore(const std::string& line) {
  const std::vector<std::string_view> words = Chess::Text::Words(line);
  InfoScore score;
  for (size_t i = 0; i < words.size(); i++) {
    const std::string_view word = words[i];
    // Both following words must exist. The jump by two, with the loop's own step, lands just after
    // the number.
    if (word == "score" && i + 2 < words.size()) {
      score.isMate = words[i + 1] == "mate";
      score.value = Chess::Text::ParseNumber<int>(words[i + 2]).value_or(0);
      score.present = true;
      i += 2;
    } else if (word == "lowerbound" || word == "upperbound") {
      // The bound marker follows the score, so the score already read is thrown away and the line
      // counts as having none.
      return {};
    } else if (word == "pv") {
      // Everything after "pv" is moves.
      break;
    }
  }
  return score;
}

}  // namespace

std::string UciMoveText(Move move) {
  std::string text = Chess::BoardRepresentation::SquareNameFromIndex(move.StartSquare()) +
                     Chess::BoardRepresentation::SquareNameFromIndex(move.TargetSquare());
  switch (move.MoveFlag()) {
    case Move::Flag::PromoteToQueen: return text + "q";
    case Move::Flag::PromoteToKnight: return text + "n";
    case Move::Flag::PromoteToRook: return text + "r";
    case Move::Flag::PromoteToBishop: return text + "b";
    default: return text;
  }
}

Referee::Referee(const std::string& engineExecutable, RefereeLimits limits) : engine(engineExecutable), limits(limits) {
  // A search on several threads can vary from run to run even under a node limit; one thread keeps
  // verdicts repeatable.
  engine.SetOption("Threads", "1");
  engine.SetOption("Hash", "32");
  engine.WaitUntilReady();
}

std::optional<int> Referee::MateScore(const std::string& position, const std::string& goLimits,
                                      const std::vector<Move>& moves, const std::function<bool(int)>& enough) {
  // Tells the engine that the coming search has nothing to do with the one before.
  engine.Send("ucinewgame");
  engine.Send(position);
  std::string go = "go " + goLimits;
  // Goes last because the engine takes the words after it as moves.
  if (!moves.empty()) go += " searchmoves";
  for (const Move move : moves) go += " " + UciMoveText(move);
  engine.Send(go);
  InfoScore last;
  bool stopped = false;
  while (const auto line = engine.ReadLine()) {
    // Reading goes on to "bestmove" even after a stop, so that no leftover output is taken for the
    // next search's answer.
    if (line->rfind("bestmove", 0) == 0) break;
    if (line->rfind("info", 0) != 0) continue;
    const InfoScore score = ReadScore(*line);
    // Once a score was accepted, later reports cannot replace it.
    if (!score.present || stopped) continue;
    last = score;
    // Mate scores move both ways while the engine deepens (too long before it sees the quickest
    // mate, too short while it still prunes a defence), so a search runs until it reports what is
    // looked for, or to its limit, and the last word counts.
    if (last.isMate && enough(last.value)) {
      engine.Send("stop");
      stopped = true;
    }
  }
  // A mate seen earlier does not count if the last usable score was an ordinary one.
  if (!last.present || !last.isMate) return std::nullopt;
  return last.value;
}

RefereeVerdict Referee::Check(const RefereeTask& task) {
  Chess::Board board;
  board.LoadPosition(task.fen);
  Chess::MoveGenerator generator;
  std::string moves;
  // Reads `moves` afresh at each call, so a move must be appended before the position after it is
  // asked for.
  const auto position = [&] { return "position fen " + task.fen + (moves.empty() ? "" : " moves" + moves); };
  for (size_t step = 0; step < task.solverMoves.size(); step++) {
    // A mate in 3 gives 3, 2 and 1 over its three steps.
    const int remaining = task.mateIn - static_cast<int>(step);
    const Move stored = task.solverMoves[step];
    const std::string at = " (solver move " + std::to_string(step + 1) + ")";

    std::vector<Move> rivals;
    for (const Move move : generator.GenerateMoves(board))
      if (!SameSquares(move, stored)) rivals.push_back(move);
    // With no rivals the search must be skipped: an empty list means no restriction, and the
    // engine would find the stored move itself.
    if (task.mateIn > 1 && !rivals.empty()) {
      const auto rival = MateScore(position(), "depth " + std::to_string(2 * remaining + 12) + " nodes " +
                                                   std::to_string(limits.rivalNodes),
                                   rivals, [&](int mate) { return mate > 0 && mate <= remaining; });
      if (rival && *rival > 0 && *rival <= remaining) return {false, "referee finds a second winning move" + at};
    }

    // Finding a quiet key is where an engine's pruning fails; refuting every defence after it is
    // not. So the mate is confirmed from the defender's side: mated in exactly remaining - 1.
    moves += " " + UciMoveText(stored);
    board.MakeMove(stored);
    // The defender is now to move, so a good answer is negative or zero: -2 with three moves
    // remaining, 0 when the stored move mates at once.
    const auto mated = MateScore(position(), "depth 60 nodes " + std::to_string(limits.confirmNodes), {},
                                 [&](int mate) { return -mate == remaining - 1; });
    // With three remaining, -1 is too quick and fails here; -3, a positive score or no mate at all
    // fails in the next test.
    if (mated && *mated <= 0 && -*mated < remaining - 1) return {false, "referee finds a shorter mate" + at};
    if (!mated || *mated > 0 || -*mated > remaining - 1)
      return {false, "referee does not confirm the mate in " + std::to_string(remaining) + at};

    // The last solver move has no reply, so defenderReplies needs just one entry fewer than
    // solverMoves.
    if (step + 1 == task.solverMoves.size()) break;
    moves += " " + UciMoveText(task.defenderReplies[step]);
    board.MakeMove(task.defenderReplies[step]);
  }
  return {true, ""};
}

std::vector<RefereeVerdict> CheckAllWithReferee(const std::vector<RefereeTask>& tasks, const std::string& engineExecutable,
                                                int processes, RefereeLimits limits,
                                                const std::function<void(size_t done)>& progress) {
  // Sized in advance so that each worker writes to its own element without a lock, and verdicts
  // keep the order of the tasks.
  std::vector<RefereeVerdict> verdicts(tasks.size());
  std::atomic<size_t> next{0};
  std::atomic<size_t> done{0};
  std::mutex progressMutex;
  std::vector<std::thread> workers;
  for (int i = 0; i < processes; i++) {
    workers.emplace_back([&] {
      Referee referee(engineExecutable, limits);
      // fetch_add hands each index to one worker only, and a worker done with an easy task simply
      // takes the next.
      for (size_t index; (index = next.fetch_add(1)) < tasks.size();) {
        verdicts[index] = referee.Check(tasks[index]);
        const size_t finished = done.fetch_add(1) + 1;
        if (progress) {
          // Callbacks run on worker threads, one at a time. The count is taken before the lock, so
          // the numbers may arrive out of order.
          std::lock_guard lock(progressMutex);
          progress(finished);
        }
      }
    });
  }
  // The workers use this function's locals by reference, so they must end before it returns.
  for (std::thread& worker : workers) worker.join();
  return verdicts;
}

}  // namespace Tools
