#pragma once
#include <filesystem>
#include <future>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Kora {

// Where each shipped puzzle comes from, by the level record's identifier (its first field): the
// composer or the players, the year and the source, as the caption under the title.
class LevelProvenance {
 public:
  LevelProvenance() = default;
  // Lines of "identifier, collection, authors, year, origin, change", tab-separated; lines starting
  // with "#" are comments. A missing file gives an empty table and one log line. The file is read on
  // a thread of its own, so the start does not wait for it; the first caption asked for does, if it
  // is not read by then.
  static LevelProvenance Load(const std::filesystem::path& file);
  static std::filesystem::path AssetPath();

  // "Loyd, 1858 — Syracuse Standard"; empty for an unknown identifier.
  std::string CaptionOf(std::string_view identifier) const;
  // The caption of a whole level record.
  std::string CaptionOfRecord(std::string_view record) const {
    return CaptionOf(record.substr(0, record.find(',')));
  }

  void Add(std::string identifier, std::string caption) { Captions()[std::move(identifier)] = std::move(caption); }

 private:
  using Table = std::unordered_map<std::string, std::string>;
  static Table Read(const std::filesystem::path& file);
  // The table, once the file is read.
  Table& Captions() const;

  mutable std::future<Table> reading_;
  mutable Table captions_;
};

// The caption of one line's fields: a composer's "Surname, Given names" gives the surname, players
// stay as they are, an author's web address gives its last part (the name); the source is the origin, or the last bracket of an origin that describes a
// derived position ("another defence … (Source)").
std::string ProvenanceCaption(std::string_view authors, std::string_view year, std::string_view origin);

}  // namespace Kora
