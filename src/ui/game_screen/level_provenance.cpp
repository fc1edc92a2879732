/*
 * Builds a map from puzzle identifier to a short caption out of a tab-separated file. Load starts
 * Read on another thread, where each line is split and passed to ProvenanceCaption. Lookups and
 * additions both go through Captions, which waits for that thread once and keeps its map from then
 * on.
 */
#include "ui/game_screen/level_provenance.h"

#include <fstream>
#include <vector>

#include "platform/core/assets_folder.h"
#include "platform/core/log.h"

namespace Kora {
namespace {

// The fields are views into the line, so they last only while its text is unchanged. Empty fields
// are kept, which holds the later columns in place.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// The text of the bracket that closes the origin, nested brackets kept: "x (a (b))" gives "a (b)".
std::string_view SourceOf(std::string_view origin) {
  if (origin.empty() || origin.back() != ')') return origin;
  int depth = 0;
  for (size_t i = origin.size(); i-- > 0;) {
    if (origin[i] == ')') ++depth;
    // Walking backwards, the depth returns to zero at the bracket that opens the last group. In "x
    // (a (b))" that is index 2, and substr(3, 5) drops both outer brackets. An origin that is
    // bracketed from end to end comes back whole.
    if (origin[i] == '(' && --depth == 0) return i == 0 ? origin : origin.substr(i + 1, origin.size() - i - 2);
  }
  return origin;
}

// A web address names its author by its last part ("https://lichess.org/@/arex" is "arex"); the
// address itself stays in the provenance file.
std::string_view AuthorName(std::string_view authors) {
  if (authors.find("://") == std::string_view::npos) return authors.substr(0, authors.find(','));
  while (authors.ends_with('/')) authors.remove_suffix(1);
  return authors.substr(authors.rfind('/') + 1);
}

}  // namespace

std::string ProvenanceCaption(std::string_view authors, std::string_view year, std::string_view origin) {
  // Composers are written "Surname, Given names"; players "White - Black", without a comma.
  std::string caption(AuthorName(authors));
  if (!year.empty()) caption += (caption.empty() ? "" : ", ") + std::string(year);
  const std::string_view source = SourceOf(origin);
  if (!source.empty()) caption += (caption.empty() ? "" : " \u2014 ") + std::string(source);
  return caption;
}

std::filesystem::path LevelProvenance::AssetPath() { return Platform::AssetsFolder() / "levels" / "provenance.tsv"; }

LevelProvenance LevelProvenance::Load(const std::filesystem::path& file) {
  LevelProvenance table;
  table.reading_ = std::async(std::launch::async, Read, file);
  return table;
}

LevelProvenance::Table LevelProvenance::Read(const std::filesystem::path& file) {
  Table table;
  std::ifstream stream(file);
  if (!stream) {
    Platform::Log("level provenance: cannot open " + file.string() + "; no captions");
    return table;
  }
  std::string line;
  while (std::getline(stream, line)) {
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string_view> fields = SplitTabs(line);
    if (fields.size() < 5) continue;
    // A repeated identifier keeps the caption of its last line.
    table[std::string(fields[0])] = ProvenanceCaption(fields[2], fields[3], fields[4]);
  }
  return table;
}

LevelProvenance::Table& LevelProvenance::Captions() const {
  // get() leaves the future invalid, so the map is taken once. Add comes through here as well: an
  // entry added before the file's table arrived would otherwise be overwritten by it.
  if (reading_.valid()) captions_ = reading_.get();
  return captions_;
}

std::string LevelProvenance::CaptionOf(std::string_view identifier) const {
  const Table& captions = Captions();
  const auto found = captions.find(std::string(identifier));
  return found == captions.end() ? std::string() : found->second;
}

}  // namespace Kora
