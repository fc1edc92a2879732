#include "platform/authored/authored_file.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/log.h"

namespace Platform::Authored {
namespace {

// The largest authored file ships at a few kilobytes; the book and catalogues are not read here.
constexpr std::uintmax_t maxAuthoredBytes = 1024 * 1024;

void LogUnused(std::string_view what, const std::filesystem::path& file, std::string_view why) {
  Log(std::string(what) + " " + file.string() + " not used (" + std::string(why) + "); the shipped values are");
}

}  // namespace

std::optional<std::string> ReadAuthoredText(const std::filesystem::path& file, std::string_view what) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) {
    LogUnused(what, file, "missing");
    return std::nullopt;
  }
  if (size > maxAuthoredBytes) {
    LogUnused(what, file, std::to_string(size) + " bytes, more than an authored file holds");
    return std::nullopt;
  }
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    LogUnused(what, file, "cannot open it");
    return std::nullopt;
  }
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

std::optional<Json> ReadAuthoredJson(const std::filesystem::path& file, std::string_view what) {
  const std::optional<std::string> text = ReadAuthoredText(file, what);
  if (!text) return std::nullopt;
  Json json = Json::parse(*text, nullptr, false);
  if (json.is_discarded()) {
    LogUnused(what, file, "not JSON");
    return std::nullopt;
  }
  if (!json.is_object()) {
    LogUnused(what, file, "not a JSON object");
    return std::nullopt;
  }
  return json;
}

}  // namespace Platform::Authored
