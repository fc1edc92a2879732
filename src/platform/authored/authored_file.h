#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/authored/authored_fields.h"

namespace Platform::Authored {

// The whole text of an authored file, or nothing (and one log line naming `what`) when it cannot be
// read or is far larger than any data file (a junk file must not cost its size in memory).
std::optional<std::string> ReadAuthoredText(const std::filesystem::path& file, std::string_view what);

// The object in an authored JSON file, or nothing (and one log line) when it cannot be read or
// parsed or is not an object.
std::optional<Json> ReadAuthoredJson(const std::filesystem::path& file, std::string_view what);

// `T` as `describe(Fields&, T&)` reads it from the file over the defaults of a `T{}`. A file that
// cannot be read gives the defaults and one log line; a bad value keeps its default and is logged.
template <typename T, typename Describe>
T LoadAuthored(const std::filesystem::path& file, std::string_view what, Describe describe, T defaults = T{}) {
  const std::optional<Json> json = ReadAuthoredJson(file, what);
  if (!json) return defaults;
  Fields fields(*json, std::string(what) + " " + file.string());
  describe(fields, defaults);
  fields.LogUnknownKeys();
  return defaults;
}

}  // namespace Platform::Authored
