#include "uci/uci_session.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>

#include "chess/fen_utility.h"
#include "chess/long_algebraic.h"
#include "chess/position_check.h"
#include "chess/text.h"
#include "engine/ai_settings_fields.h"
#include "engine/book/book_creator.h"
#include "engine/search_bench.h"
#include "uci/move_time.h"
#include "uci/search_report.h"
#include "uci/uci_options.h"

namespace Uci {
namespace {

// The settings a search runs with. A GUI's depth or mate bounds it; otherwise it deepens as the
// options say, to the deepest the table holds when they set no depth. Settings that would search
// nothing at all, depth 0 without iterative deepening or as the fixed depth (the first legal move
// at once, whatever the clock), are explained and replaced by iterative deepening, which the go's
// own limits then end.
Chess::AISettings SearchSettingsFor(const GoCommand& go, Chess::AISettings settings, std::string& explanation) {
  // The session waits for stop itself; the search stops deepening at a proven mate.
  settings.endlessSearchMode = false;
  if (go.depth || go.mate) {
    settings.useIterativeDeepening = true;
    settings.useFixedDepthSearch = true;
    // A mate in n moves is first seen at 2n plies.
    settings.depth = std::min(go.depth.value_or(Chess::maxSearchDepth), go.mate ? 2 * *go.mate : Chess::maxSearchDepth);
    return settings;
  }
  const bool deepensWithoutLimit = settings.useIterativeDeepening && !settings.useFixedDepthSearch;
  if (!deepensWithoutLimit) {
    if (settings.depth >= 1) return settings;
    explanation = std::string(settings.useIterativeDeepening ? "useFixedDepthSearch" : "useIterativeDeepening false") +
                  " with depth 0 leaves nothing to search: deepening iteratively instead, within this go's limits"
                  " (a depth of 1 or more searches to that depth)";
  }
  settings.useIterativeDeepening = true;
  // The table keeps depths in 8 bits.
  settings.useFixedDepthSearch = true;
  settings.depth = Chess::maxSearchDepth;
  return settings;
}

constexpr int maxBenchDepth = 10;
// The fifty-move counter has 18 bits in the game-state word, and reversible moves raise it by one
// each: a longer list could wrap it once a search or perft adds its own plies (a search goes at
// most 255 plies deep, and its captures beyond that).
constexpr size_t maxPositionMoves = (size_t{1} << 18) - 1 - 1024;

}  // namespace

UciSession::UciSession(std::ostream& out, const Chess::AISettings& options)
    : out(out),
      options{options},
      book(Chess::BookCreator::LoadBookFromFile(options.book)),
      runner([this](const std::string& line) { WriteLine(line); }) {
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
  HandleLine("quit");
}

void UciSession::FinishSearch() {
  if (runner.EndsByItself())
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
  else if (command == "ponderhit")
    runner.PonderHit();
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
  if (!runner.IsBusy()) return false;
  Error("a search is running; send 'stop' first");
  return true;
}

void UciSession::HandleNewGame() {
  if (RefuseWhileSearching()) return;
  board.LoadStartPosition();
  positionRefused = false;
  runner.ForgetPreviousSearches();
}

// "setoption name <option> value <value>", the options and values as "uci" lists them. A name or a
// value may have several words.
void UciSession::HandleSetOption(const std::vector<std::string_view>& words) {
  const auto valueAt = std::find(words.begin(), words.end(), "value");
  if (words.size() < 5 || words[1] != "name" || valueAt < words.begin() + 3 || valueAt + 1 == words.end()) {
    Error("expected 'setoption name <option> value <value>'");
    return;
  }
  const std::string name = Chess::Text::Join({words.begin() + 2, valueAt}, ' ');
  const std::string value = Chess::Text::Join({valueAt + 1, words.end()}, ' ');
  if (const std::optional<std::string> problem = ApplyOption(options, name, value)) Error(*problem);
}

// A refused position is not half taken: until a valid one comes, "go" answers for none.
void UciSession::HandlePosition(const std::vector<std::string_view>& words) {
  positionRefused = true;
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
    fen = Chess::Text::Join(std::span(words).subspan(2, movesAt - 2), ' ');
  } else {
    Error("expected 'position startpos' or 'position fen <FEN>', optionally followed by 'moves ...'");
    return;
  }
  if (movesAt < words.size() && words.size() - movesAt - 1 > maxPositionMoves) {
    Error("more than " + std::to_string(maxPositionMoves) + " moves; the position is refused");
    return;
  }
  if (const std::optional<std::string> problem = Chess::FindPositionProblem(fen)) {
    Error("bad position: " + *problem);
    return;
  }

  Chess::Board next;
  next.LoadPosition(fen);
  for (size_t i = movesAt + 1; i < words.size(); i++) {
    const Chess::Move move = Chess::FromLongAlgebraic(next, words[i]);
    if (move.IsInvalid()) {
      Error("illegal move '" + std::string(words[i]) + "'; the position is refused");
      return;
    }
    next.MakeMove(move);
  }
  board = next;
  positionRefused = false;
}

void UciSession::HandleGo(const std::vector<std::string_view>& words) {
  // Every go gets its own bestmove: one that comes while a search runs ends that search first.
  if (runner.IsBusy()) {
    Error("a search is running; it is stopped first");
    runner.Stop();
  }
  const std::variant<GoCommand, std::string> parsed = ParseGo(words);
  if (const std::string* problem = std::get_if<std::string>(&parsed)) {
    Refuse(*problem);
    return;
  }
  if (positionRefused) {
    Refuse("no valid position: the last 'position' was refused");
    return;
  }
  const GoCommand& go = std::get<GoCommand>(parsed);
  if (go.perftDepth)
    runner.StartPerft(board, *go.perftDepth);
  else
    GoSearch(go);
}

// A GUI waits for the bestmove of every go, the refused ones included.
void UciSession::Refuse(std::string_view what) {
  Error(what);
  WriteLine(BestMoveLine(Chess::Move::InvalidMove()));
}

void UciSession::GoSearch(const GoCommand& go) {
  SearchLimits limits;
  for (const std::string& text : go.searchMoves) {
    const Chess::Move move = Chess::FromLongAlgebraic(board, text);
    if (move.IsInvalid()) {
      Refuse("searchmoves: '" + text + "' is not a legal move here");
      return;
    }
    limits.rootMoves.push_back(move);
  }

  // Only a go that asks for a move to play takes it from the book, as the computer player does; an
  // analysing GUI wants the search and its report even when it sends a game's limits.
  const bool asksForAGameMove = !options.analyseMode && !go.depth && !go.nodes && !go.mate && !go.infinite &&
                                !go.ponder && go.searchMoves.empty();
  const Chess::AISettings& settings = options.settings;
  if (asksForAGameMove && settings.useBook) {
    const Chess::Move bookMove = book.MoveWhileYoung(board, settings.maxBookPly);
    if (!bookMove.IsInvalid()) {
      WriteLine("info string book move " + Chess::ToLongAlgebraic(bookMove));
      WriteLine(BestMoveLine(bookMove));
      return;
    }
  }

  std::string explanation;
  const Chess::AISettings searchSettings = SearchSettingsFor(go, settings, explanation);
  if (!explanation.empty()) WriteLine("info string " + explanation);
  const bool noLimit = !go.depth && !go.nodes && !go.mate && !go.moveTimeMillis && !go.HasClock();
  if (go.moveTimeMillis) limits.timeMillis = *go.moveTimeMillis;
  if (go.HasClock()) {
    const bool white = board.WhiteToMove;
    const int64_t clockMillis =
        MoveTimeMillis((white ? go.whiteMillis : go.blackMillis).value_or(0),
                       white ? go.whiteIncrementMillis : go.blackIncrementMillis, go.movesToGo);
    limits.timeMillis = std::min(limits.timeMillis.value_or(clockMillis), clockMillis);
  }
  if (go.nodes) limits.nodes = *go.nodes;
  limits.ponder = go.ponder;
  limits.untilStop = go.infinite || (noLimit && !go.ponder && settings.endlessSearchMode);
  // A plain "go" searches as the computer player does, within the options' time.
  if (noLimit && !go.infinite && !go.ponder && !settings.endlessSearchMode) limits.timeMillis = settings.searchTimeMillis;
  if (go.mate && limits.rootMoves.empty())
    runner.StartMateSearch(board, searchSettings, limits, *go.mate);
  else
    runner.StartSearch(board, searchSettings, limits);
}

void UciSession::HandleBench(const std::vector<std::string_view>& words) {
  if (RefuseWhileSearching()) return;
  const std::optional<int> depth =
      words.size() == 1 ? Chess::SearchBench::defaultDepth
                        : Chess::Text::ParseNumber<int>(words.size() == 2 ? words[1] : "");
  if (!depth || *depth < 1 || *depth > maxBenchDepth) {
    Error("bench takes an optional depth from 1 to " + std::to_string(maxBenchDepth));
    return;
  }
  const Chess::SearchBench::Result result = Chess::SearchBench::Run(*depth);
  const uint64_t nodesPerSecond = result.nodes * 1000 / static_cast<uint64_t>(std::max<int64_t>(result.millis, 1));
  WriteLine("Nodes searched: " + std::to_string(result.nodes));
  WriteLine("Nodes/second: " + std::to_string(nodesPerSecond));
}

void UciSession::HandleDisplay() {
  const std::string separator = " +---+---+---+---+---+---+---+---+\n";
  std::ostringstream text;
  text << separator;
  for (int rank = 7; rank >= 0; rank--) {
    text << " |";
    for (int file = 0; file < 8; file++) text << ' ' << Chess::FenUtility::SymbolFromPiece(board.Square[rank * 8 + file]) << " |";
    text << ' ' << rank + 1 << '\n' << separator;
  }
  text << "   a   b   c   d   e   f   g   h\n\n";
  text << "Fen: " << Chess::FenUtility::CurrentFen(board) << '\n';
  text << "Key: " << board.ZobristKey;
  WriteLine(text.str());
}

}  // namespace Uci
