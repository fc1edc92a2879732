#pragma once
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/core/log.h"

namespace Zelvar {

// An authored JSON file read through `read`. A missing or malformed file gives the shipped values
// (a default T) and one log line naming the file and what was wrong.
template <typename T, typename Read>
T LoadAuthoredJson(const std::filesystem::path& file, const std::string& what, Read read) {
  try {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("missing");
    return read(nlohmann::json::parse(in));
  } catch (const std::exception& error) {
    Platform::Log(what + " " + file.string() + " not used (" + error.what() + "); the shipped values are");
    return T{};
  }
}

}  // namespace Zelvar
