#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/ai_settings.h"

namespace Chess {

// The table keeps depths in 8 bits, so no search may go deeper than 255.
inline constexpr int maxSearchDepth = 255;
inline constexpr int maxSearchMillis = 24 * 60 * 60 * 1000;

// The AISettings values a settings file or a UCI peer sets, each with its name there, the value
// the game ships with and the values it may take. The shipped values, the settings file and the
// UCI options are all read from this one table.
struct IntSettingField {
  int AISettings::*field;
  int shipped;
  int min;
  int max;
};
struct BoolSettingField {
  bool AISettings::*field;
  bool shipped;
};
struct PromotionSettingField {
  MoveGenerator::PromotionMode shipped;
};

struct SettingField {
  std::string_view name;
  std::variant<IntSettingField, BoolSettingField, PromotionSettingField> kind;
  // Whether a UCI peer may set it: the UCI session runs its searches on a thread of its own.
  bool uciOption = true;
};

inline const std::array<SettingField, 11> settingFields = {{
    {"depth", IntSettingField{&AISettings::depth, 0, 0, maxSearchDepth}},
    {"useIterativeDeepening", BoolSettingField{&AISettings::useIterativeDeepening, true}},
    {"useTranspositionTable", BoolSettingField{&AISettings::useTranspositionTable, true}},
    {"useThreading", BoolSettingField{&AISettings::useThreading, true}, false},
    {"useFixedDepthSearch", BoolSettingField{&AISettings::useFixedDepthSearch, false}},
    {"searchTimeMillis", IntSettingField{&AISettings::searchTimeMillis, 1000, 1, maxSearchMillis}},
    {"endlessSearchMode", BoolSettingField{&AISettings::endlessSearchMode, false}},
    {"clearTTEachMove", BoolSettingField{&AISettings::clearTTEachMove, false}},
    {"useBook", BoolSettingField{&AISettings::useBook, true}},
    {"maxBookPly", IntSettingField{&AISettings::maxBookPly, 10, 0, 1000}},
    // Every promotion is searched: puzzles mate by under-promotion.
    {"promotionsToSearch", PromotionSettingField{MoveGenerator::PromotionMode::All}},
}};

inline constexpr std::array<std::pair<std::string_view, MoveGenerator::PromotionMode>, 3> promotionModeNames = {{
    {"All", MoveGenerator::PromotionMode::All},
    {"QueenOnly", MoveGenerator::PromotionMode::QueenOnly},
    {"QueenAndKnight", MoveGenerator::PromotionMode::QueenAndKnight},
}};

inline std::string_view PromotionModeName(MoveGenerator::PromotionMode mode) {
  for (const auto& [name, value] : promotionModeNames)
    if (value == mode) return name;
  return promotionModeNames[0].first;
}

inline std::optional<MoveGenerator::PromotionMode> PromotionModeFromName(std::string_view name) {
  for (const auto& [modeName, mode] : promotionModeNames)
    if (modeName == name) return mode;
  return std::nullopt;
}

// "All, QueenOnly or QueenAndKnight", quoted when `quote` is set.
inline std::string PromotionModeChoices(bool quote) {
  const std::string mark = quote ? "\"" : "";
  std::string text;
  for (size_t i = 0; i < promotionModeNames.size(); i++) {
    if (i > 0) text += i + 1 == promotionModeNames.size() ? " or " : ", ";
    text += mark + std::string(promotionModeNames[i].first) + mark;
  }
  return text;
}

template <typename... Visitors>
struct SettingFieldVisitor : Visitors... {
  using Visitors::operator()...;
};
template <typename... Visitors>
SettingFieldVisitor(Visitors...) -> SettingFieldVisitor<Visitors...>;

}  // namespace Chess
