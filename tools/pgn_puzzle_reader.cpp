/*
 * Builds mate problems from the tag pairs of PGN games, leaving the movetext unread. ReadGames
 * groups the tags by game, and ReadPgnPuzzles keeps a game if its termination states a mate in 1
 * to 4 and its position passes the legality check. Other games are recorded as skipped with a
 * reason.
 */
#include "pgn_puzzle_reader.h"

#include <map>
#include <sstream>

#include "chess/position_check.h"
#include "chess/text.h"

namespace Tools {
namespace {

using Tags = std::map<std::string, std::string>;

// Tag pairs of each game. A tag after movetext starts the next game, whatever tag comes first.
std::vector<Tags> ReadGames(std::string_view text) {
  std::vector<Tags> games;
  // Starts true so that the first tag of the text opens a game.
  bool inMovetext = true;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank lines leave the flag alone, so a gap between tags does not split a game.
    if (line.empty()) continue;
    if (line[0] != '[') {
      inMovetext = true;
      continue;
    }
    if (inMovetext) games.emplace_back();
    inMovetext = false;
    const size_t space = line.find(' ');
    const size_t open = line.find('"'), close = line.rfind('"');
    // A malformed tag is dropped, though it may already have opened its game. One lone quote makes
    // close equal open and is caught here.
    if (space == std::string::npos || open == std::string::npos || close <= open) continue;
    games.back()[line.substr(1, space - 1)] = line.substr(open + 1, close - open - 1);
  }
  return games;
}

// An absent tag and PGN's "?" for unknown both come back as an empty string.
std::string Tag(const Tags& tags, const std::string& name) {
  const auto found = tags.find(name);
  return found == tags.end() || found->second == "?" ? "" : found->second;
}

std::string WithFreshCounters(const std::string& fen) {
  std::vector<std::string_view> fields = Chess::Text::Words(fen);
  // Four fields are kept: the old counters fall away, and a short FEN is padded with empty views
  // so that the indexing below stays in range.
  fields.resize(4);
  if (fields[2].empty()) fields[2] = "-";
  if (fields[3].empty()) fields[3] = "-";
  return std::string(fields[0]) + " " + std::string(fields[1]) + " " + std::string(fields[2]) + " " +
         std::string(fields[3]) + " 0 1";
}

std::string Year(const Tags& tags) {
  for (const char* name : {"Date", "UTCDate"}) {
    const std::string date = Tag(tags, name);
    if (date.size() >= 4 && date.substr(0, 4).find_first_not_of("0123456789") == std::string::npos) return date.substr(0, 4);
  }
  return "";
}

std::string Players(const Tags& tags) {
  const std::string white = Tag(tags, "White"), black = Tag(tags, "Black");
  if (white.empty() && black.empty()) return Tag(tags, "Annotator");
  return (white.empty() ? "NN" : white) + " - " + (black.empty() ? "NN" : black);
}

}  // namespace

PgnReadResult ReadPgnPuzzles(std::string_view text, const std::string& collection) {
  PgnReadResult result;
  for (const Tags& tags : ReadGames(text)) {
    const auto skip = [&](const std::string& reason) { result.skipped.push_back({collection, reason}); };
    const std::string termination = Tag(tags, "Termination");
    const std::string fen = Tag(tags, "FEN");
    const std::string prefix = "mate in ";
    // The prefix has 8 characters and the whole must have 9, so "mate in 3" passes and "mate in
    // 12" does not.
    if (fen.empty() || termination.rfind(prefix, 0) != 0 || termination.size() != prefix.size() + 1 ||
        termination.back() < '1' || termination.back() > '4') {
      skip("not a mate in 1 to 4");
      continue;
    }
    SourceProblem problem;
    problem.fen = WithFreshCounters(fen);
    if (Chess::FindPositionProblem(problem.fen)) {
      skip("illegal position");
      continue;
    }
    problem.mateIn = termination.back() - '0';
    problem.collection = collection;
    problem.authors = Players(tags);
    problem.fromGame = !Tag(tags, "White").empty() || !Tag(tags, "Black").empty();
    problem.year = Year(tags);
    problem.origin = Tag(tags, "Event").empty() ? Tag(tags, "Site") : Tag(tags, "Event");
    result.problems.push_back(std::move(problem));
  }
  return result;
}

}  // namespace Tools
