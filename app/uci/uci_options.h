#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ai_settings.h"

namespace Uci {

// What a GUI may set: the AISettings fields of the settings table that a peer may change, and the
// options of the protocol itself.
struct UciOptions {
  Chess::AISettings settings;
  // "UCI_AnalyseMode": the GUI analyses positions instead of playing a game, so every "go" is
  // searched and reported, never answered from the book.
  bool analyseMode = false;
};

// The "option name ..." lines "uci" announces, with the current values as defaults.
std::vector<std::string> OptionDeclarations(const UciOptions& current);

// Sets one option from its text value; returns what is wrong with the name or the value instead.
// Names, and the words of the values, are read in any case, as the protocol has it.
std::optional<std::string> ApplyOption(UciOptions& options, std::string_view name, std::string_view value);

}  // namespace Uci
