/*
 * Reads an authored file in stages: text, then JSON, then the check for an object. The stage that
 * fails logs its own reason and returns an empty optional.
 */
#include "platform/authored/authored_file.h"

#include <system_error>

#include "platform/core/log.h"
#include "platform/storage/data_file.h"

namespace Platform::Authored {
namespace {

void LogUnused(std::string_view what, const std::filesystem::path& file, std::string_view why) {
  Log(std::string(what) + " " + file.string() + " not used (" + std::string(why) + "); the shipped values are");
}

}  // namespace

std::optional<std::string> ReadAuthoredText(const std::filesystem::path& file, std::string_view what) {
  try {
    std::optional<std::string> text = ReadWholeFile(file);
    if (!text) LogUnused(what, file, "missing");
    return text;
  } catch (const std::system_error& error) {
    LogUnused(what, file, error.what());
    return std::nullopt;
  }
}

std::optional<Json> ReadAuthoredJson(const std::filesystem::path& file, std::string_view what) {
  const std::optional<std::string> text = ReadAuthoredText(file, what);
  if (!text) return std::nullopt;
  // With exceptions off, bad syntax comes back as a discarded value; an empty file ends up there
  // too.
  Json json = Json::parse(*text, nullptr, false);
  if (json.is_discarded()) {
    LogUnused(what, file, "not JSON");
    return std::nullopt;
  }
  // Valid JSON such as [1] parses, yet has no keys for Fields to look up.
  if (!json.is_object()) {
    LogUnused(what, file, "not a JSON object");
    return std::nullopt;
  }
  return json;
}

}  // namespace Platform::Authored
