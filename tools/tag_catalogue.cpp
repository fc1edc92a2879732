/*
 * Builds the motif tags file from the shipped records, one line per record, and plugs its path and
 * text into the shared catalogue command. The text is computed afresh from the assets on each
 * call, which is what lets --check compare it with the file on disk.
 */
#include "tag_catalogue.h"

#include <sstream>

#include "puzzle/catalogue/motif_tags.h"
#include "shipped_records.h"

namespace Tools {
namespace {

// A record without tags still gets its line, identifier and tab with nothing after them.
void AddRecord(const ShippedRecord& shipped, std::ostringstream& out) {
  out << shipped.record.identifier << '\t';
  const std::vector<std::string> tags = Chess::Game::MotifTags(shipped.record.fen, MatingLine(shipped.record));
  for (size_t i = 0; i < tags.size(); i++) out << (i ? " " : "") << tags[i];
  out << '\n';
}

}  // namespace

std::filesystem::path TagsFilePath(const std::filesystem::path& assets) { return assets / "levels" / "tags.tsv"; }

std::string CatalogueTagsText(const std::filesystem::path& assets) {
  std::ostringstream out;
  out << "# Motif tags of every level and challenge, from its proven line. Written by zelvar-tools tag.\n";
  for (const ShippedRecord& shipped : ShippedRecords(assets)) AddRecord(shipped, out);
  return out.str();
}

int TagCommand(int argc, const std::string* arguments) {
  return CatalogueFileCommand(argc, arguments, "tag", TagsFilePath, CatalogueTagsText);
}

}  // namespace Tools
