#include "uci/uci_session.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include <sstream>

#include "chess/fen_utility.h"
#include "chess/position_check.h"
#include "chess/text.h"
#include "engine/ai_settings_fields.h"
#include "engine/search_bench.h"
#include "uci/long_algebraic.h"
#include "uci/perft.h"
#include "uci/uci_options.h"

namespace Uci {
namespace {

std::string Join(const std::vector<std::string_view>& words, size_t from, size_t to) {
  std::string text;
  for (size_t i = from; i < to; i++) {
    if (i > from) text += ' ';
    text += words[i];
  }
  return text;
}

// A whole-text decimal number within [lowest, highest].
std::optional<int> ParseInt(std::string_view text, int lowest, int highest) {
  const std::optional<int> value = Chess::Text::ParseNumber<int>(text);
  if (!value || *value < lowest || *value > highest) return std::nullopt;
  return value;
}

char PieceLetter(int piece) {
  const char letters[] = " kpn?brq";
  const char letter = letters[Chess::Piece::PieceType(piece)];
  return Chess::Piece::IsColour(piece, Chess::Piece::White) ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// Perft above this depth would run for hours; a typo should not hang the session.
constexpr int maxPerftDepth = 10;
constexpr int maxBenchDepth = 10;

}  // namespace

UciSession::UciSession(std::ostream& out, const Chess::AISettings& options)
    : out(out), options(options), runner([this](const std::string& line) { WriteLine(line); }) {
  board.LoadStartPosition();
}

void UciSession::WriteLine(const std::string& text) {
  std::lock_guard lock(outMutex);
  out << text << std::endl;
}

void UciSession::Error(std::string_view what) { WriteLine("info string error: " + std::string(what)); }

void UciSession::Run(std::istream& in) {
  std::string line;
  while (std::getline(in, line))
    if (!HandleLine(line)) return;
  if (searchEndsByItself)
    runner.Wait();
  else
    runner.Stop();
}

bool UciSession::HandleLine(std::string_view line) {
  const std::vector<std::string_view> words = Chess::Text::Words(line);
  if (words.empty()) return true;
  const std::string_view command = words[0];
  if (command == "quit") {
    runner.Stop();
    return false;
  }
  if (command == "uci")
    HandleUci();
  else if (command == "isready")
    WriteLine("readyok");
  else if (command == "ucinewgame")
    HandleNewGame();
  else if (command == "position")
    HandlePosition(words);
  else if (command == "setoption")
    HandleSetOption(words);
  else if (command == "go")
    HandleGo(words);
  else if (command == "stop")
    runner.Stop();
  else if (command == "bench")
    HandleBench(words);
  else if (command == "d")
    HandleDisplay();
  else
    Error("unknown command '" + std::string(command) + "'");
  return true;
}

void UciSession::HandleUci() {
  WriteLine("id name Zelvar");
  WriteLine("id author the Zelvar developers");
  for (const std::string& declaration : OptionDeclarations(options)) WriteLine(declaration);
  WriteLine("uciok");
}

// One search at a time, and its table is not to be touched while it runs.
bool UciSession::RefuseWhileSearching() {
  if (!runner.IsSearching()) return false;
  Error("a search is running; send 'stop' first");
  return true;
}

void UciSession::HandleNewGame() {
  if (RefuseWhileSearching()) return;
  board.LoadStartPosition();
  runner.ForgetPreviousSearches();
}

// "setoption name <field> value <v>"; the names are AISettings fields, the values as "uci" lists them.
void UciSession::HandleSetOption(const std::vector<std::string_view>& words) {
  if (words.size() != 5 || words[1] != "name" || words[3] != "value") {
    Error("expected 'setoption name <option> value <value>'");
    return;
  }
  if (const std::optional<std::string> problem = ApplyOption(options, words[2], words[4])) Error(*problem);
}

void UciSession::HandlePosition(const std::vector<std::string_view>& words) {
  size_t movesAt = words.size();
  for (size_t i = 1; i < words.size(); i++)
    if (words[i] == "moves") {
      movesAt = i;
      break;
    }

  std::string fen;
  if (words.size() >= 2 && words[1] == "startpos" && movesAt == 2) {
    fen = std::string(Chess::FenUtility::startFen);
  } else if (words.size() >= 3 && words[1] == "fen" && movesAt > 2) {
    fen = Join(words, 2, movesAt);
  } else {
    Error("expected 'position startpos' or 'position fen <FEN>', optionally followed by 'moves ...'");
    return;
  }

  if (const std::optional<std::string> problem = Chess::FindPositionProblem(fen)) {
    Error("bad position: " + *problem);
    return;
  }
  board.LoadPosition(fen);

  for (size_t i = movesAt + 1; i < words.size(); i++) {
    const Chess::Move move = FromLongAlgebraic(board, words[i]);
    if (move.IsInvalid()) {
      Error("illegal move '" + std::string(words[i]) + "'; the moves stop before it");
      return;
    }
    board.MakeMove(move);
  }
}

void UciSession::HandleGo(const std::vector<std::string_view>& words) {
  if (words.size() >= 2 && words[1] == "perft") {
    HandleGoPerft(words);
    return;
  }
  HandleGoSearch(words);
}

// "go" alone searches as the computer player would, with the time limit of the options.
void UciSession::HandleGoSearch(const std::vector<std::string_view>& words) {
  if (RefuseWhileSearching()) return;
  Chess::AISettings searchSettings = options;
  std::optional<int> timeLimitMillis;
  if (words.size() == 1) {
    if (!options.endlessSearchMode) timeLimitMillis = options.searchTimeMillis;
  } else if (words.size() == 3 && words[1] == "depth") {
    const std::optional<int> depth = ParseInt(words[2], 1, Chess::maxSearchDepth);
    if (!depth) {
      Error("go depth takes a depth from 1 to " + std::to_string(Chess::maxSearchDepth));
      return;
    }
    searchSettings.useIterativeDeepening = true;
    searchSettings.useFixedDepthSearch = true;
    searchSettings.depth = *depth;
  } else if (words.size() == 3 && words[1] == "movetime") {
    timeLimitMillis = ParseInt(words[2], 1, Chess::maxSearchMillis);
    if (!timeLimitMillis) {
      Error("go movetime takes milliseconds from 1 to " + std::to_string(Chess::maxSearchMillis));
      return;
    }
  } else if (words.size() == 2 && words[1] == "infinite") {
    searchSettings.endlessSearchMode = true;
    searchSettings.useFixedDepthSearch = false;
  } else {
    Error("expected 'go', 'go depth <n>', 'go movetime <ms>', 'go infinite' or 'go perft <n>'");
    return;
  }
  const bool depthLimited = !searchSettings.useIterativeDeepening || searchSettings.useFixedDepthSearch;
  searchEndsByItself = timeLimitMillis.has_value() || depthLimited;
  runner.Start(board, searchSettings, timeLimitMillis);
}

void UciSession::HandleBench(const std::vector<std::string_view>& words) {
  const std::optional<int> depth =
      words.size() == 1 ? Chess::SearchBench::defaultDepth : ParseInt(words.size() == 2 ? words[1] : "", 1, maxBenchDepth);
  if (!depth) {
    Error("bench takes an optional depth from 1 to " + std::to_string(maxBenchDepth));
    return;
  }
  const Chess::SearchBench::Result result = Chess::SearchBench::Run(*depth);
  const uint64_t nodesPerSecond = result.nodes * 1000 / static_cast<uint64_t>(std::max<int64_t>(result.millis, 1));
  WriteLine("Nodes searched: " + std::to_string(result.nodes));
  WriteLine("Nodes/second: " + std::to_string(nodesPerSecond));
}

void UciSession::HandleGoPerft(const std::vector<std::string_view>& words) {
  const std::optional<int> depth = words.size() == 3 ? ParseInt(words[2], 1, maxPerftDepth) : std::nullopt;
  if (!depth) {
    Error("go perft takes a depth from 1 to " + std::to_string(maxPerftDepth));
    return;
  }
  std::ostringstream text;
  uint64_t total = 0;
  for (const auto& [name, count] : PerftDivide(board, *depth)) {
    text << name << ": " << count << '\n';
    total += count;
  }
  text << '\n' << "Nodes searched: " << total << '\n';
  WriteLine(text.str());
}

void UciSession::HandleDisplay() {
  const std::string separator = " +---+---+---+---+---+---+---+---+\n";
  std::ostringstream text;
  text << separator;
  for (int rank = 7; rank >= 0; rank--) {
    text << " |";
    for (int file = 0; file < 8; file++) text << ' ' << PieceLetter(board.Square[rank * 8 + file]) << " |";
    text << ' ' << rank + 1 << '\n' << separator;
  }
  text << "   a   b   c   d   e   f   g   h\n\n";
  text << "Fen: " << Chess::FenUtility::CurrentFen(board) << '\n';
  text << "Key: " << board.ZobristKey;
  WriteLine(text.str());
}

}  // namespace Uci
