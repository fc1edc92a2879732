/*
 * Turns the effort of proving each puzzle's mate into a difficulty rating and stores the results
 * as tab-separated text. CatalogueRatingsText measures the shipped records and passes records and
 * efforts to RatingsText, which gets its numbers from Ratings: score each effort, smooth each
 * group's levels into a rising sequence, then map the scores onto one scale. The two lists run in
 * parallel, so entry i of one must belong to entry i of the other. StoredEfforts reads the efforts
 * back from that text.
 */
#include "rate_catalogue.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "chess/board.h"
#include "engine/mate_solver.h"
#include "puzzle/catalogue/motif_tags.h"
#include "shipped_records.h"

namespace Tools {
namespace {

// A proof that exhausts the budget leaves by exception and counts as the cap; the final min holds
// a finished proof to the same ceiling.
uint64_t ProofNodes(const std::string& fen, int moves) {
  Chess::Board board;
  board.LoadPosition(fen);
  Chess::MateSolver solver(proofNodeCap);
  try {
    solver.MatesWithin(board, moves);
  } catch (const Chess::SolverBudgetExceeded&) {
    return proofNodeCap;
  }
  return std::min(solver.Nodes(), proofNodeCap);
}

int Defences(const Chess::Game::LevelRecord& record, int group) {
  Chess::Board board;
  board.LoadPosition(record.fen);
  Chess::MateSolver solver;
  int defences = 0;
  for (size_t i = 0; i < record.defenderReplies.size(); i++) {
    board.MakeMove(record.solverMoves[i]);
    // Mate comes one move closer per step: in group 2 (mate in 3), left is 2 after the first
    // solver move and 1 after the second. A reply that is mated sooner adds nothing, and a record
    // without replies gives 0.
    const int left = group - static_cast<int>(i);
    for (const auto& [reply, distance] : solver.ReplyOutcomes(board, left)) defences += distance == left;
    board.MakeMove(record.defenderReplies[i]);
  }
  return defences;
}

std::string KeyKinds(const Chess::Game::LevelRecord& record) {
  std::string kinds;
  for (const std::string& tag : Chess::Game::MotifTags(record.fen, MatingLine(record)))
    if (tag.starts_with("key-")) kinds += (kinds.empty() ? "" : " ") + tag;
  return kinds;
}

}  // namespace

PuzzleEffort MeasureEffort(const Chess::Game::LevelRecord& record, int group) {
  return {ProofNodes(record.fen, group + 1), Defences(record, group), KeyKinds(record)};
}

// For example, 1023 nodes, 3 defences and a quiet key in group 1 score 10 + 1 + 1 + 4 = 16. Key
// steps add up, so a capture with check loses 2. A tag outside the table makes at() throw, so a
// new "key-" tag needs an entry here.
double EffortScore(const PuzzleEffort& effort, int group) {
  static const std::map<std::string, double> keySteps = {
      {"key-quiet", 1.0},     {"key-sacrifice", 1.0},     {"key-underpromotion", 1.0}, {"key-castling", 1.0},
      {"key-en-passant", 1.0}, {"key-promotion", 0.0},    {"key-check", -1.0},         {"key-capture", -1.0}};
  double keyStep = 0;
  std::istringstream kinds(effort.keyKinds);
  for (std::string kind; kinds >> kind;) keyStep += keySteps.at(kind);
  return std::log2(1.0 + static_cast<double>(effort.proofNodes)) + 0.5 * std::log2(1.0 + effort.defences) + keyStep +
         2.0 * (group + 1);
}

std::vector<double> RisingFit(const std::vector<double>& values) {
  struct Block {
    double sum;
    size_t count;
  };
  std::vector<Block> blocks;
  for (const double value : values) {
    blocks.push_back({value, 1});
    // Compares the means of the last two blocks by cross-multiplying and merges them unless they
    // rise. The values 1, 3, 2, 4 become 1, 2.5, 2.5, 4. It loops because a merged mean can drop
    // to or below that of the block before it.
    while (blocks.size() > 1 && blocks[blocks.size() - 2].sum * blocks.back().count >=
                                    blocks.back().sum * blocks[blocks.size() - 2].count) {
      blocks[blocks.size() - 2].sum += blocks.back().sum;
      blocks[blocks.size() - 2].count += blocks.back().count;
      blocks.pop_back();
    }
  }
  std::vector<double> fit;
  for (const Block& block : blocks) fit.insert(fit.end(), block.count, block.sum / block.count);
  return fit;
}

std::filesystem::path RatingsFilePath(const std::filesystem::path& assets) { return assets / "levels" / "ratings.tsv"; }

std::vector<int> Ratings(const std::vector<ShippedRecord>& records, const std::vector<PuzzleEffort>& efforts) {
  std::vector<double> scores;
  for (size_t i = 0; i < efforts.size(); i++) scores.push_back(EffortScore(efforts[i], records[i].group));
  std::map<int, std::vector<size_t>> levelsByGroup;  // in the group's order, as ShippedRecords gives them
  for (size_t i = 0; i < records.size(); i++)
    if (!records[i].challenge) levelsByGroup[records[i].group].push_back(i);
  const auto fittedMedian = [&](const std::vector<size_t>& levels) {
    std::vector<double> group;
    for (const size_t i : levels) group.push_back(scores[i]);
    group = RisingFit(group);
    // Overwrites the raw scores, so the ratings below use the smoothed values for levels, while
    // challenges keep their own score.
    for (size_t k = 0; k < levels.size(); k++) scores[levels[k]] = group[k];
    return group.empty() ? 0.0 : (group[(group.size() - 1) / 2] + group[group.size() / 2]) / 2;
  };
  std::map<int, double> medians;
  for (const auto& [group, levels] : levelsByGroup) medians[group] = fittedMedian(levels);
  const double easy = medians.count(0) ? medians[0] : 0.0;
  const double hard = medians.count(3) ? medians[3] : easy + 1.0;
  std::vector<int> ratings;
  // With easy 10 and hard 20, a score of 15 rates 1500. Nothing is clamped, so scores outside that
  // span rate below 1000 or above 2000.
  for (const double score : scores) ratings.push_back(static_cast<int>(std::lround(1000.0 + 1000.0 * (score - easy) / (hard - easy))));
  return ratings;
}

std::string RatingsText(const std::vector<ShippedRecord>& records, const std::vector<PuzzleEffort>& efforts) {
  const std::vector<int> ratings = Ratings(records, efforts);
  std::ostringstream out;
  out << "# Difficulty rating of every level and challenge, from the effort of its proof. Written by zelvar-tools rate.\n"
      << "# identifier\trating\tproof nodes (at most " << proofNodeCap << ")\tdefences\tkey\n";
  for (size_t i = 0; i < records.size(); i++)
    out << records[i].record.identifier << '\t' << ratings[i] << '\t' << efforts[i].proofNodes << '\t'
        << efforts[i].defences << '\t' << efforts[i].keyKinds << '\n';
  return out.str();
}

std::string CatalogueRatingsText(const std::filesystem::path& assets) {
  const std::vector<ShippedRecord> records = ShippedRecords(assets);
  std::vector<PuzzleEffort> efforts;
  for (const ShippedRecord& shipped : records) efforts.push_back(MeasureEffort(shipped.record, shipped.group));
  return RatingsText(records, efforts);
}

std::vector<PuzzleEffort> StoredEfforts(const std::string& ratingsText) {
  std::vector<PuzzleEffort> efforts;
  std::istringstream lines(ratingsText);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::istringstream fields(line);
    for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
    if (cells.size() < 4) return {};
    // An empty key leaves just a trailing tab, which getline does not turn into a fifth cell, so
    // four cells are enough. The rating in cells[1] is not read.
    PuzzleEffort effort{std::stoull(cells[2]), std::stoi(cells[3]), cells.size() > 4 ? cells[4] : ""};
    efforts.push_back(std::move(effort));
  }
  return efforts;
}

int RateCommand(int argc, const std::string* arguments) {
  return CatalogueFileCommand(argc, arguments, "rate", RatingsFilePath, CatalogueRatingsText);
}

}  // namespace Tools
