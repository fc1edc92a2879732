#include "engine/ai_settings_file.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/assets_folder.h"
#include "platform/core/log.h"

namespace Chess {
namespace {

using Json = nlohmann::json;

class MalformedSettings : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw MalformedSettings("cannot open " + file.string());
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

const Json& Field(const Json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end()) throw MalformedSettings(std::string("missing \"") + name + "\"");
  return *found;
}

bool ReadBool(const Json& object, const char* name) {
  const Json& value = Field(object, name);
  if (!value.is_boolean()) throw MalformedSettings(std::string("\"") + name + "\" is not true or false");
  return value.get<bool>();
}

int ReadNonNegativeInt(const Json& object, const char* name) {
  const Json& value = Field(object, name);
  // The parser keeps every non-negative whole number as unsigned; negative ones are signed.
  if (!value.is_number_unsigned() || value.get<uint64_t>() > 1'000'000'000)
    throw MalformedSettings(std::string("\"") + name + "\" is not a whole number from 0 to 1000000000");
  return value.get<int>();
}

MoveGenerator::PromotionMode ReadPromotionMode(const Json& object) {
  const Json& value = Field(object, "promotionsToSearch");
  if (value == "All") return MoveGenerator::PromotionMode::All;
  if (value == "QueenOnly") return MoveGenerator::PromotionMode::QueenOnly;
  if (value == "QueenAndKnight") return MoveGenerator::PromotionMode::QueenAndKnight;
  throw MalformedSettings("\"promotionsToSearch\" is not \"All\", \"QueenOnly\" or \"QueenAndKnight\"");
}

// Everything is read into a copy first, so a file that fails half-way changes nothing.
void ReadSettings(AISettings& settings, const std::filesystem::path& file) {
  Json json;
  try {
    json = Json::parse(ReadWholeFile(file));
  } catch (const Json::exception& error) {
    throw MalformedSettings(error.what());
  }
  if (!json.is_object()) throw MalformedSettings("the file holds no JSON object");

  AISettings read = settings;
  read.depth = ReadNonNegativeInt(json, "depth");
  read.useIterativeDeepening = ReadBool(json, "useIterativeDeepening");
  read.useTranspositionTable = ReadBool(json, "useTranspositionTable");
  read.useThreading = ReadBool(json, "useThreading");
  read.useFixedDepthSearch = ReadBool(json, "useFixedDepthSearch");
  read.searchTimeMillis = ReadNonNegativeInt(json, "searchTimeMillis");
  read.endlessSearchMode = ReadBool(json, "endlessSearchMode");
  read.clearTTEachMove = ReadBool(json, "clearTTEachMove");
  read.useBook = ReadBool(json, "useBook");
  read.maxBookPly = ReadNonNegativeInt(json, "maxBookPly");
  read.promotionsToSearch = ReadPromotionMode(json);
  read.book.clear();
  if (const auto book = json.find("book"); book != json.end()) {
    if (!book->is_string()) throw MalformedSettings("\"book\" is not a file name");
    read.book = ReadWholeFile(file.parent_path() / book->get<std::string>());
  }
  settings = read;
}

}  // namespace

void ApplyShippedAISettings(AISettings& settings) {
  settings.depth = 0;
  settings.useIterativeDeepening = true;
  settings.useTranspositionTable = true;
  settings.useThreading = true;
  settings.useFixedDepthSearch = false;
  settings.searchTimeMillis = 1000;
  settings.endlessSearchMode = false;
  settings.clearTTEachMove = false;
  settings.useBook = true;
  settings.book.clear();
  settings.maxBookPly = 10;
  settings.promotionsToSearch = MoveGenerator::PromotionMode::All;
}

std::filesystem::path AISettingsAssetPath() { return Platform::AssetsFolder() / "ai_settings.json"; }

void LoadAISettings(AISettings& settings, const std::filesystem::path& file) {
  try {
    ReadSettings(settings, file);
  } catch (const MalformedSettings& error) {
    ApplyShippedAISettings(settings);
    Platform::Log("AI settings: " + std::string(error.what()) + " in " + file.string() + "; using the shipped values");
  }
}

}  // namespace Chess
