#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ai_settings.h"

namespace Uci {

// The AISettings fields a UCI peer may change, announced after "uci" as "option name ..." lines.
std::vector<std::string> OptionDeclarations(const Chess::AISettings& defaults);

// Sets one field from its text value; returns what is wrong with the name or the value instead.
std::optional<std::string> ApplyOption(Chess::AISettings& settings, std::string_view name, std::string_view value);

}  // namespace Uci
