/*
 * Gives the tags and the proven tries of a puzzle whose final mate stands on the game's board.
 * AskTries gathers what the proof needs on the frame loop's thread and starts a worker; TakeTries
 * is polled until it hands the answer over, once; DropTries ends a proof early. While the worker
 * runs, `answer_` is its own: the other side touches it only after a join.
 */
#include "puzzle/game/won_level_review.h"

#include "chess/move_generator.h"
#include "platform/core/log.h"

namespace Chess::Game {
namespace {

std::optional<std::int64_t> IdentifierOf(const std::string& record) {
  try {
    // Without a comma the whole record is read. Text that starts with no number, or one out of
    // range, throws and gives nothing.
    return std::stoll(record.substr(0, record.find(',')));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

WonLevelReview::WonLevelReview(GameManager& game, FirstMoveCounts& counts, LevelTags tags, TryLimits limits)
    : game_(game), counts_(counts), tags_(std::move(tags)), limits_(limits) {
  firstMoveListener_ = game_.onFirstMoveTried.Add([this](Move move) {
    if (const std::optional<std::int64_t> level = IdentifierOf(game_.PlayedRecord()))
      if (!counts_.Count(*level, move)) Platform::Log("The first move could not be counted in 'First Moves'");
  });
}

WonLevelReview::~WonLevelReview() {
  // The listener captures `this`, so it goes first; the worker must be joined before its members
  // are destroyed.
  game_.onFirstMoveTried.Remove(firstMoveListener_);
  DropTries();
}

std::optional<LevelRecord> WonLevelReview::WonRecord() const {
  if (game_.SelectedGame() != Game_ID::Checkmate_Puzzle) return std::nullopt;
  // Read from the board: the win is told before the game's result is set.
  Board board = game_.board;
  MoveGenerator generator;
  if (!generator.GenerateMoves(board).Empty() || !generator.InCheck()) return std::nullopt;
  const LevelRecord record = ParseLevelRecord(game_.PlayedRecord(), game_.SolverMoveCount() - 1);
  // The solver's side moved first; a mate of that side is no win.
  Board start;
  start.LoadPosition(record.fen);
  // On the final board the mated side is to move: if White began and White is to move now, the
  // solver was mated. Refusing an empty solution also lets AskTries call front().
  if (start.WhiteToMove == game_.board.WhiteToMove || record.solverMoves.empty()) return std::nullopt;
  return record;
}

std::vector<std::string> WonLevelReview::TagWords() const {
  std::vector<std::string> words;
  const std::optional<LevelRecord> record = WonRecord();
  if (!record) return words;
  for (const std::string& tag : tags_.Of(record->identifier)) words.push_back(tags_.Words(tag));
  return words;
}

bool WonLevelReview::AskTries() {
  const std::optional<LevelRecord> record = WonRecord();
  if (!record) return false;
  // Assigning to a thread still joinable would terminate the program.
  DropTries();
  TriesQuestion question{record->fen, game_.SolverMoveCount(), record->solverMoves.front(),
                         counts_.MostChosen(record->identifier), {}};
  for (const std::string& tag : tags_.Of(record->identifier))
    if (tag.rfind("key-", 0) == 0) question.keyKinds.push_back(tags_.Words(tag));
  fen_ = record->fen;
  // DropTries leaves the flag set, which would stop the new worker at once.
  stop_.store(false, std::memory_order_relaxed);
  pending_ = true;
  worker_ = std::thread([this, question = std::move(question)] {
    answer_ = WorkOutTries(question, limits_, &stop_);
    // Pairs with the acquire load in TakeTries.
    finished_.store(true, std::memory_order_release);
  });
  return true;
}

std::optional<WinReview::Tries> WonLevelReview::TakeTries() {
  if (!pending_ || !finished_.load(std::memory_order_acquire)) return std::nullopt;
  worker_.join();
  finished_.store(false, std::memory_order_relaxed);
  pending_ = false;
  Tries tries{fen_, std::move(answer_.key), {}};
  for (const WrittenTry& written : answer_.tries)
    tries.tries.push_back({written.proven.move, written.proven.refutation, written.text});
  answer_ = {};
  return tries;
}

void WonLevelReview::DropTries() {
  stop_.store(true, std::memory_order_relaxed);
  // Blocks until the worker returns; a finished answer not yet taken is discarded too.
  if (worker_.joinable()) worker_.join();
  finished_.store(false, std::memory_order_relaxed);
  pending_ = false;
  answer_ = {};
}

}  // namespace Chess::Game
