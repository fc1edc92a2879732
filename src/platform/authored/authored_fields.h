#pragma once
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform::Authored {

using Json = nlohmann::json;

// The fields of one object of an authored file, read into values that already hold their defaults.
// Each field is named once, with what it may hold: a key the file leaves out keeps its default, and
// a value of the wrong kind or outside its range keeps the default too and is named in one log line
// (so one slip in a file costs that value, not the whole file, and never an empty screen).
class Fields {
 public:
  // `where` names the file (and the object within it) in the log lines.
  Fields(const Json& object, std::string where);

  bool Number(std::string_view key, float& value, float min, float max);
  bool Number(std::string_view key, int& value, int min, int max);
  bool Flag(std::string_view key, bool& value);
  bool Text(std::string_view key, std::string& value);
  bool Numbers(std::string_view key, std::vector<int>& values, int min, int max);

  // A text that `parse` turns into a value, or refuses with nothing; `expected` says what it takes.
  template <typename T, typename Parse>
  bool Parsed(std::string_view key, T& value, Parse parse, std::string_view expected) {
    const Json* found = Find(key);
    if (!found) return false;
    std::optional<T> parsed;
    if (found->is_string()) parsed = parse(found->template get<std::string>());
    if (!parsed) return Refuse(key, *found, expected);
    value = *parsed;
    return true;
  }

  // Each key of the object under `key`, for sections whose keys are the file's to choose:
  // `read(Fields& section, const std::string& name)`.
  template <typename Read>
  void Keys(std::string_view key, Read read) {
    const Json* found = Find(key);
    if (!found) return;
    if (!found->is_object()) {
      Refuse(key, *found, "an object");
      return;
    }
    Fields section(*found, Path(key));
    for (const auto& item : found->items()) read(section, item.key());
    section.LogUnknownKeys();
  }

  // A key the file holds that no reader asked for is most likely a slip of the pen (a renamed or
  // misspelt key would otherwise be ignored without a word): one log line each.
  void LogUnknownKeys() const;

  // The object under `key`, read by `read` (a callable taking Fields&); absent, it reads nothing.
  template <typename Read>
  void Section(std::string_view key, Read read) {
    const Json* found = Find(key);
    if (!found) return;
    if (!found->is_object()) {
      Refuse(key, *found, "an object");
      return;
    }
    Fields section(*found, Path(key));
    read(section);
    section.LogUnknownKeys();
  }

  // A list of objects under `key`, each read by `read` (Fields&, T&) over a default T. A list in the
  // file replaces the default list.
  template <typename T, typename Read>
  void List(std::string_view key, std::vector<T>& items, Read read) {
    const Json* found = Find(key);
    if (!found) return;
    if (!found->is_array()) {
      Refuse(key, *found, "a list");
      return;
    }
    std::vector<T> read_items;
    for (std::size_t i = 0; i < found->size(); i++) {
      T item{};
      if (ReadEntry((*found)[i], std::string(key) + "[" + std::to_string(i) + "]", item, read))
        read_items.push_back(std::move(item));
    }
    items = std::move(read_items);
  }

  // An object of named objects under `key`, each read by `read` (Fields&, T&) over `defaults`.
  template <typename T, typename Read>
  void Entries(std::string_view key, std::map<std::string, T, std::less<>>& entries, const T& defaults, Read read) {
    const Json* found = Find(key);
    if (!found) return;
    if (!found->is_object()) {
      Refuse(key, *found, "an object");
      return;
    }
    for (const auto& [name, entry] : found->items()) {
      T item = defaults;
      if (ReadEntry(entry, std::string(key) + "." + name, item, read)) entries.insert_or_assign(name, std::move(item));
    }
  }

 private:
  // One entry of a list or of named entries (`name`, its place below this object), read by `read`
  // over `item`; false, with a log line, when it is no object.
  template <typename T, typename Read>
  bool ReadEntry(const Json& entry, const std::string& name, T& item, Read& read) const {
    if (!entry.is_object()) return Refuse(name, entry, "an object");
    Fields fields(entry, Path(name));
    read(fields, item);
    fields.LogUnknownKeys();
    return true;
  }

  const Json* Find(std::string_view key) const;
  std::string Path(std::string_view key) const;
  // Logs the refusal; always false, so a reader can return it.
  bool Refuse(std::string_view key, const Json& value, std::string_view expected) const;

  const Json& object_;
  std::string where_;
  mutable std::set<std::string, std::less<>> asked_;
};

// "a number from 0 to 4096" and the like, as the log lines say it.
std::string RangeText(double min, double max, bool whole);

}  // namespace Platform::Authored
