#include "uci/uci_session.h"

#include <charconv>
#include <istream>
#include <ostream>

#include "chess/board_representation.h"
#include "chess/fen_utility.h"
#include "chess/position_check.h"
#include "uci/long_algebraic.h"
#include "uci/perft.h"

namespace Uci {
namespace {

std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) i++;
    size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') end++;
    if (end > i) words.push_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

std::string Join(const std::vector<std::string_view>& words, size_t from, size_t to) {
  std::string text;
  for (size_t i = from; i < to; i++) {
    if (i > from) text += ' ';
    text += words[i];
  }
  return text;
}

bool ParseInt(std::string_view text, int& value) {
  const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && ptr == text.data() + text.size();
}

char PieceLetter(int piece) {
  const char letters[] = " kpn?brq";
  const char letter = letters[Chess::Piece::PieceType(piece)];
  return Chess::Piece::IsColour(piece, Chess::Piece::White) ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// Perft above this depth would run for hours; a typo should not hang the session.
constexpr int maxPerftDepth = 10;

}  // namespace

UciSession::UciSession(std::ostream& out) : out(out) { board.LoadStartPosition(); }

void UciSession::Error(std::string_view what) { out << "info string error: " << what << std::endl; }

void UciSession::Run(std::istream& in) {
  std::string line;
  while (std::getline(in, line))
    if (!HandleLine(line)) return;
}

bool UciSession::HandleLine(std::string_view line) {
  const std::vector<std::string_view> words = SplitWords(line);
  if (words.empty()) return true;
  const std::string_view command = words[0];
  if (command == "quit") return false;
  if (command == "uci")
    HandleUci();
  else if (command == "isready")
    out << "readyok" << std::endl;
  else if (command == "ucinewgame")
    board.LoadStartPosition();
  else if (command == "position")
    HandlePosition(words);
  else if (command == "go")
    HandleGo(words);
  else if (command == "d")
    HandleDisplay();
  else
    Error("unknown command '" + std::string(command) + "'");
  return true;
}

void UciSession::HandleUci() {
  out << "id name Zelvar" << '\n' << "id author the Zelvar developers" << '\n' << "uciok" << std::endl;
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
  Error("unsupported go command");
}

void UciSession::HandleGoPerft(const std::vector<std::string_view>& words) {
  int depth = 0;
  if (words.size() != 3 || !ParseInt(words[2], depth) || depth < 1 || depth > maxPerftDepth) {
    Error("go perft takes a depth from 1 to " + std::to_string(maxPerftDepth));
    return;
  }
  uint64_t total = 0;
  for (const auto& [name, count] : PerftDivide(board, depth)) {
    out << name << ": " << count << '\n';
    total += count;
  }
  out << '\n' << "Nodes searched: " << total << '\n' << std::endl;
}

void UciSession::HandleDisplay() {
  const std::string separator = " +---+---+---+---+---+---+---+---+\n";
  out << separator;
  for (int rank = 7; rank >= 0; rank--) {
    out << " |";
    for (int file = 0; file < 8; file++) out << ' ' << PieceLetter(board.Square[rank * 8 + file]) << " |";
    out << ' ' << rank + 1 << '\n' << separator;
  }
  out << "   a   b   c   d   e   f   g   h\n\n";
  out << "Fen: " << Chess::FenUtility::CurrentFen(board) << '\n';
  out << "Key: " << board.ZobristKey << std::endl;
}

}  // namespace Uci
