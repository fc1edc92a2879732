#pragma once
#include <filesystem>
#include <string>

namespace Tools {

// "levels/tags.tsv" in the assets folder: the motif tags of every shipped level and challenge, one
// "<identifier><TAB><tags, space-separated>" line per record, in the catalogue's order (levels by
// group, then the challenges), written by the importer and by `zelvar-tools tag`, checked by the
// catalogue test: never by hand.
std::filesystem::path TagsFilePath(const std::filesystem::path& assets);

// The tags file the catalogue in `assets` has, computed from each record's proven line (a mate in 1
// stored without its move is solved).
std::string CatalogueTagsText(const std::filesystem::path& assets);

// Writes CatalogueTagsText; `zelvar-tools tag [--assets DIR] [--check]` (--check: exit 1 when the
// file on disk differs, naming the first differing line).
int TagCommand(int argc, const std::string* arguments);

}  // namespace Tools
