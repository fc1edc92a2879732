/*
 * Turns a text collection of chess problems into positions with a stated mate length. The text is
 * split into documents of top-level keys, and each document passes a row of filters on
 * stipulation, twins, options, pieces and position. The first filter that fails records one skip
 * reason and the loop moves on, so a bad entry does not stop the collection. Survivors get a FEN
 * with White to move, plus whatever credits the document holds.
 */
#include "olv_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>

#include "chess/fen_utility.h"
#include "chess/position_check.h"
#include "chess/text.h"

namespace Tools {
namespace {

std::string Trim(std::string_view text) { return std::string(Chess::Text::Trim(text)); }

// Strips quotes of either kind from both ends, paired or not, then trims again for blanks that
// stood inside them.
std::string Unquote(std::string_view text) {
  std::string value = Trim(text);
  while (!value.empty() && (value.front() == '"' || value.front() == '\'')) value.erase(0, 1);
  while (!value.empty() && (value.back() == '"' || value.back() == '\'')) value.pop_back();
  return Trim(value);
}

// One document: its top-level keys, each with the text after the colon and the indented lines below.
struct Entry {
  std::string value;
  std::vector<std::string> children;
};
using Document = std::map<std::string, Entry>;

std::vector<Document> SplitDocuments(std::string_view text) {
  std::vector<Document> documents(1);
  // Null until the current document has a key; continuation lines met before that are dropped.
  std::string* lastKey = nullptr;
  std::string currentKey;
  size_t start = 0;
  // At the last line `end` is text.size(), so `start` becomes one more and the loop stops. Text
  // ending in a newline yields a final empty line, which the blank test skips.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("---", 0) == 0) {
      // Reuses a document that is still empty, so a leading or doubled separator adds no blank
      // one.
      if (!documents.back().empty()) documents.emplace_back();
      lastKey = nullptr;
      continue;
    }
    // Must come before line[0] is read below, which needs a non-empty line.
    if (Trim(line).empty()) continue;
    const bool topLevel = !std::isspace(static_cast<unsigned char>(line[0]));
    // The first colon splits the line, so later ones stay in the value. An unindented line without
    // a colon, such as "- Sf3", goes to the children of the last key.
    const size_t colon = line.find(':');
    if (topLevel && colon != std::string::npos) {
      currentKey = Trim(line.substr(0, colon));
      documents.back()[currentKey].value = Trim(line.substr(colon + 1));
      lastKey = &currentKey;
    } else if (lastKey != nullptr) {
      documents.back()[*lastKey].children.push_back(line);
    }
  }
  if (documents.back().empty()) documents.pop_back();
  return documents;
}

// Items of "[a, b, c]" or of "- a" lines.
std::vector<std::string> ListItems(const std::string& inlineValue, const std::vector<std::string>& lines) {
  std::vector<std::string> items;
  // An inline value wins over the lines below it. "[Ka1, Sf3]" gives "Ka1" and "Sf3"; a bare value
  // without commas gives one item.
  if (!inlineValue.empty()) {
    std::string list = Trim(inlineValue);
    if (!list.empty() && list.front() == '[') list.erase(0, 1);
    if (!list.empty() && list.back() == ']') list.pop_back();
    for (const std::string_view piece : Chess::Text::Split(list, ',')) {
      const std::string item = Unquote(piece);
      if (!item.empty()) items.push_back(item);
    }
    return items;
  }
  for (const std::string& line : lines) {
    const std::string trimmed = Trim(line);
    if (trimmed.rfind("- ", 0) == 0) items.push_back(Unquote(trimmed.substr(2)));
  }
  return items;
}

// The pieces of one colour under "algebraic:", in either list form.
std::vector<std::string> PiecesOf(const Entry& algebraic, const std::string& colour) {
  for (size_t i = 0; i < algebraic.children.size(); i++) {
    const std::string line = Trim(algebraic.children[i]);
    if (line.rfind(colour + ":", 0) != 0) continue;
    std::vector<std::string> block;
    for (size_t j = i + 1; j < algebraic.children.size(); j++) {
      const std::string next = Trim(algebraic.children[j]);
      // The block ends at the first line that is no list item, such as the other colour's key,
      // which keeps its pieces out.
      if (next.rfind("- ", 0) != 0) break;
      block.push_back(next);
    }
    return ListItems(Trim(line.substr(colour.size() + 1)), block);
  }
  return {};
}

// FEN letter of an orthodox OLV piece token such as "Sf3", or nothing for a fairy piece.
std::optional<char> FenLetter(const std::string& letters) {
  // Knights are "S" here but n in FEN. The values are Black's lower-case letters; PlacePieces
  // raises them for White.
  static const std::map<std::string, char> orthodox = {{"K", 'k'}, {"Q", 'q'}, {"R", 'r'}, {"B", 'b'}, {"S", 'n'}, {"P", 'p'}};
  const auto found = orthodox.find(letters);
  if (found == orthodox.end()) return std::nullopt;
  return found->second;
}

// Index 0 is a1, 7 is h1 and 63 is h8; a zero char marks an empty square. Both colours fill the
// same array, so a white and a black piece on one square are noticed.
struct Placement {
  std::array<char, 64> squares{};
  std::string problem;  // why the pieces cannot be placed, or empty
};

void PlacePieces(const std::vector<std::string>& tokens, bool white, Placement& placement) {
  for (const std::string& token : tokens) {
    if (token.size() < 3) {
      placement.problem = "unreadable piece \"" + token + "\"";
      return;
    }
    // The last two characters are the square; all before them name the piece, so longer fairy
    // names reach the lookup whole.
    const char file = token[token.size() - 2], rank = token[token.size() - 1];
    const auto letter = FenLetter(token.substr(0, token.size() - 2));
    if (!letter) {
      placement.problem = "fairy pieces";
      return;
    }
    if (file < 'a' || file > 'h' || rank < '1' || rank > '8') {
      placement.problem = "unreadable piece \"" + token + "\"";
      return;
    }
    // "Sf3" gives (3 - 1) * 8 + 5 = 21.
    const int square = (rank - '1') * 8 + (file - 'a');
    if (placement.squares[square] != 0) {
      placement.problem = "two pieces on one square";
      return;
    }
    placement.squares[square] = white ? static_cast<char>(std::toupper(*letter)) : *letter;
  }
}

// Composition convention: castling is legal unless proven otherwise, so every right whose king and
// rook stand at home is given; verification drops problems where that changes the solution.
std::string GuessedCastling(const std::array<char, 64>& s) {
  std::string rights;
  // Squares 4, 7 and 0 are e1, h1 and a1; 60, 63 and 56 are e8, h8 and a8. Testing in this order
  // yields FEN's KQkq sequence.
  if (s[4] == 'K' && s[7] == 'R') rights += 'K';
  if (s[4] == 'K' && s[0] == 'R') rights += 'Q';
  if (s[60] == 'k' && s[63] == 'r') rights += 'k';
  if (s[60] == 'k' && s[56] == 'r') rights += 'q';
  return rights.empty() ? "-" : rights;
}

std::string Year(const std::string& date) {
  const std::string value = Unquote(date);
  // "1923-05" gives "1923"; text not starting with four digits gives an empty year. The size test
  // comes first because begin() + 4 would run past a shorter string.
  if (value.size() >= 4 && std::all_of(value.begin(), value.begin() + 4, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return value.substr(0, 4);
  return "";
}

std::string Join(const std::vector<std::string>& items) {
  std::string joined;
  for (const std::string& item : items) joined += (joined.empty() ? "" : "; ") + item;
  return joined;
}

// Options that leave the play orthodox: set play and duplex only describe more of the same problem.
bool OrthodoxOptions(const Entry& options) {
  // An options key without items never enters the loop and counts as orthodox.
  for (const std::string& option : ListItems(options.value, options.children)) {
    std::string lower;
    for (const char c : option) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower != "setplay" && lower != "duplex") return false;
  }
  return true;
}

}  // namespace

OlvReadResult ReadOlv(std::string_view text, const std::string& collection) {
  OlvReadResult result;
  for (const Document& document : SplitDocuments(text)) {
    const auto skip = [&](const std::string& reason) { result.skipped.push_back({collection, reason}); };
    const auto field = [&](const std::string& key) -> const Entry* {
      const auto found = document.find(key);
      return found == document.end() ? nullptr : &found->second;
    };
    const Entry* stipulation = field("stipulation");
    const std::string stated = stipulation ? Unquote(stipulation->value) : "";
    // Accepts exactly "#1" to "#4". A missing stipulation arrives as "" and fails the length test,
    // as does "#10".
    if (stated.size() != 2 || stated[0] != '#' || stated[1] < '1' || stated[1] > '4') {
      skip("not a direct mate in 1 to 4");
      continue;
    }
    if (field("twins")) {
      skip("twins");
      continue;
    }
    if (const Entry* options = field("options"); options && !OrthodoxOptions(*options)) {
      skip("fairy conditions");
      continue;
    }
    const Entry* algebraic = field("algebraic");
    if (!algebraic) {
      skip("no position");
      continue;
    }
    Placement placement;
    PlacePieces(PiecesOf(*algebraic, "white"), true, placement);
    // Black is placed only when White's pieces all went in, so the first problem found is the one
    // reported.
    if (placement.problem.empty()) PlacePieces(PiecesOf(*algebraic, "black"), false, placement);
    if (!placement.problem.empty()) {
      skip(placement.problem);
      continue;
    }
    SourceProblem problem;
    const std::string castling = GuessedCastling(placement.squares);
    problem.fen = Chess::FenUtility::PlacementFen(placement.squares) + " w " + castling + " - 0 1";
    problem.castlingGuessed = castling != "-";
    if (const auto illegal = Chess::FindPositionProblem(problem.fen)) {
      skip("illegal position");
      continue;
    }
    problem.mateIn = stated[1] - '0';
    problem.collection = collection;
    // A missing credit is no reason to skip; its field just keeps the default.
    if (const Entry* authors = field("authors")) problem.authors = Join(ListItems(authors->value, authors->children));
    if (const Entry* date = field("date")) problem.year = Year(date->value);
    if (const Entry* source = field("source")) problem.origin = Unquote(source->value);
    result.problems.push_back(std::move(problem));
  }
  return result;
}

}  // namespace Tools
