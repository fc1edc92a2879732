/*
 * Keeps the player's own problems as level records and mirrors them into the group the game plays.
 * Load reads the stored list and GroupOf turns such a list into levels. After that, Keep and
 * Delete change problems_ first, write it with Save, and then bring the game's group into step
 * through ShowInGroup. Positions are not held separately: FenOf and PgnOf parse them out of the
 * record at each call.
 */
#include "puzzle/setup/my_problems.h"

#include <algorithm>
#include <optional>

#include "chess/board.h"
#include "chess/pgn_creator.h"
#include "platform/core/log.h"
#include "platform/storage/save_store.h"
#include "puzzle/catalogue/level_record.h"

namespace Chess::Game {
namespace {

// Far above the catalogue's identifiers, so no shipped caption or rating is ever shown for one.
constexpr int64_t kFirstIdentifier = 9'000'000'000'000;

// Turns the parse exception into an empty result, so one bad record costs only itself and not the
// whole list.
std::optional<LevelRecord> Parsed(const OwnProblem& problem) {
  try {
    return ParseLevelRecord(problem.record, problem.mateCount);
  } catch (const LevelRecordError& error) {
    Platform::Log(std::string("My problems: a kept problem is unreadable and left out (") + error.what() + ")");
    return std::nullopt;
  }
}

}  // namespace

std::vector<OwnProblem> MyProblems::Load(Platform::SaveFileBackend& saves) {
  Platform::SaveStore database(saveId, saves);
  if (!database.Load()) return {};
  std::optional<std::vector<OwnProblem>> stored = database.GetDeserialized<std::vector<OwnProblem>>(problemsKey);
  if (!stored) {
    Platform::Log("Save file 'My Problems' holds no readable problems; My problems starts empty");
    return {};
  }
  // A record the game cannot play is dropped rather than offered as a level.
  std::erase_if(*stored, [](const OwnProblem& problem) { return !Parsed(problem); });
  return std::move(*stored);
}

::Mate MyProblems::GroupOf(const std::vector<OwnProblem>& problems) {
  ::Mate group;
  group.playersOwn = true;
  for (const OwnProblem& problem : problems) {
    group.levels.push_back(problem.record);
    group.mateCounts.push_back(problem.mateCount);
  }
  return group;
}

MyProblems::MyProblems(Platform::SaveFileBackend& saves, Platform::Clipboard& clipboard,
                       std::vector<OwnProblem> problems, OwnGroupPlace place)
    : saves_(saves), clipboard_(clipboard), problems_(std::move(problems)), place_(place) {}

// Parses without a catch, so it relies on readable records, as Load leaves them, and on an index
// in range, since at() throws.
std::string MyProblems::FenOf(int index) const { return ParseLevelRecord(problems_.at(index).record, problems_.at(index).mateCount).fen; }

int MyProblems::IndexOf(const std::string& fen) const {
  for (int index = 0; index < Count(); index++)
    if (FenOf(index) == fen) return index;
  return -1;
}

// The line alternates the solver's moves and the defender's, ending on the mate.
bool MyProblems::Keep(const std::string& fen, const std::vector<Move>& line) {
  // A line that ends on the solver's mate has an odd number of moves. A position already kept is
  // refused too.
  if (line.empty() || line.size() % 2 == 0 || IndexOf(fen) >= 0) return false;
  LevelRecord record;
  int64_t identifier = kFirstIdentifier;
  // One above the highest kept identifier, so a new problem never shares one with a problem still
  // kept.
  for (const OwnProblem& kept : problems_)
    if (const std::optional<LevelRecord> parsed = Parsed(kept)) identifier = std::max(identifier, parsed->identifier + 1);
  record.identifier = identifier;
  record.fen = fen;
  for (size_t i = 0; i < line.size(); i++) (i % 2 == 0 ? record.solverMoves : record.defenderReplies).push_back(line[i]);
  // Five moves are three by the solver and two replies, and 5 / 2 gives the 0-based mate count 2,
  // a mate in three.
  const OwnProblem problem{FormatLevelRecord(record), static_cast<int32_t>(line.size() / 2)};
  problems_.push_back(problem);
  // Save writes problems_ itself, so the problem must be in the list first and is taken out again
  // when the write fails.
  if (!Save()) {
    problems_.pop_back();
    return false;
  }
  ShowInGroup();
  return true;
}

void MyProblems::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  problems_.erase(problems_.begin() + index);
  // The deleted level's progress has to go before ShowInGroup, whose resize would otherwise cut
  // off the last problem's entry instead.
  SaveData::MateSaveDate& progress = place_.progress.at(place_.group);
  // The levels after it move up one, and their stars and bookmarks with them.
  if (index < static_cast<int>(progress.levelsData.size())) progress.levelsData.erase(progress.levelsData.begin() + index);
  // Removed before the shift: deleting 2 from {1, 2, 4} leaves {1, 4}, then {1, 3}. Shifting first
  // would turn a bookmark on 3 into 2 and lose it here.
  std::erase(progress.bookmarkedList, index);
  for (int32_t& level : progress.bookmarkedList)
    if (level > index) level--;
  Save();
  ShowInGroup();
  if (place_.saveProgress) place_.saveProgress();
}

void MyProblems::Export(int index) {
  if (index < 0 || index >= Count()) return;
  clipboard_.SetText(FenOf(index) + "\n\n" + PgnOf(index));
}

std::string MyProblems::PgnOf(int index) const {
  const LevelRecord record = ParseLevelRecord(problems_.at(index).record, problems_.at(index).mateCount);
  Board board;
  board.LoadPosition(record.fen);
  std::string moves;
  int number = 1;
  for (size_t i = 0; i < record.solverMoves.size(); i++) {
    // The mating move has no reply, so an invalid move fills its place and is skipped.
    for (const Move move : {record.solverMoves[i], i < record.defenderReplies.size() ? record.defenderReplies[i] : Move::InvalidMove()}) {
      if (move.IsInvalid()) continue;
      // White's moves carry the number, and Black's only when Black begins: "1... a 2. b c"
      // against "1. a b 2. c".
      if (board.WhiteToMove) moves += std::to_string(number) + ". ";
      else if (moves.empty()) moves += std::to_string(number) + "... ";
      // The notation and the number both depend on the position before the move, so MakeMove comes
      // last.
      moves += PGNCreator::NotationFromMove(board, move) + " ";
      if (!board.WhiteToMove) number++;
      board.MakeMove(move);
    }
  }
  return "[Event \"My problems\"]\n[SetUp \"1\"]\n[FEN \"" + record.fen + "\"]\n\n" + moves + "*\n";
}

bool MyProblems::Save() {
  Platform::SaveStore database(saveId, saves_);
  database.AddSerialized(problemsKey, problems_);
  return database.Save();
}

// Assigns through the references in place_, so the game's own group changes. The resize gives a
// newly kept problem an empty progress entry.
void MyProblems::ShowInGroup() {
  const ::Mate group = GroupOf(problems_);
  place_.levels.levels = group.levels;
  place_.levels.mateCounts = group.mateCounts;
  place_.progress.at(place_.group).levelsData.resize(problems_.size());
}

}  // namespace Chess::Game
