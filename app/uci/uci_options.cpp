#include "uci/uci_options.h"

#include <array>
#include "chess/text.h"
#include <variant>

namespace Uci {
namespace {

using Chess::AISettings;
using PromotionMode = Chess::MoveGenerator::PromotionMode;

struct SpinOption {
  int AISettings::*field;
  int min;
  int max;
};
using CheckOption = bool AISettings::*;
struct PromotionOption {};

struct Option {
  std::string_view name;
  std::variant<SpinOption, CheckOption, PromotionOption> kind;
};

const std::array<Option, 10> options = {{
    {"depth", SpinOption{&AISettings::depth, 0, maxSearchDepth}},
    {"useIterativeDeepening", &AISettings::useIterativeDeepening},
    {"useTranspositionTable", &AISettings::useTranspositionTable},
    {"useFixedDepthSearch", &AISettings::useFixedDepthSearch},
    {"searchTimeMillis", SpinOption{&AISettings::searchTimeMillis, 1, maxSearchMillis}},
    {"endlessSearchMode", &AISettings::endlessSearchMode},
    {"clearTTEachMove", &AISettings::clearTTEachMove},
    {"useBook", &AISettings::useBook},
    {"maxBookPly", SpinOption{&AISettings::maxBookPly, 0, 1000}},
    {"promotionsToSearch", PromotionOption{}},
}};

constexpr std::array<std::pair<std::string_view, PromotionMode>, 3> promotionModes = {{
    {"All", PromotionMode::All},
    {"QueenOnly", PromotionMode::QueenOnly},
    {"QueenAndKnight", PromotionMode::QueenAndKnight},
}};

std::string_view PromotionModeName(PromotionMode mode) {
  for (const auto& [name, value] : promotionModes)
    if (value == mode) return name;
  return "All";
}

template <typename... Visitors>
struct Overloaded : Visitors... {
  using Visitors::operator()...;
};
template <typename... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

}  // namespace

std::vector<std::string> OptionDeclarations(const AISettings& defaults) {
  std::vector<std::string> lines;
  for (const Option& option : options) {
    std::string line = "option name " + std::string(option.name) + " type ";
    std::visit(Overloaded{
                   [&](const SpinOption& spin) {
                     line += "spin default " + std::to_string(defaults.*spin.field) + " min " +
                             std::to_string(spin.min) + " max " + std::to_string(spin.max);
                   },
                   [&](const CheckOption& check) {
                     line += std::string("check default ") + (defaults.*check ? "true" : "false");
                   },
                   [&](const PromotionOption&) {
                     line += "combo default " + std::string(PromotionModeName(defaults.promotionsToSearch));
                     for (const auto& [name, value] : promotionModes) line += " var " + std::string(name);
                   },
               },
               option.kind);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<std::string> ApplyOption(AISettings& settings, std::string_view name, std::string_view value) {
  for (const Option& option : options) {
    if (option.name != name) continue;
    return std::visit(
        Overloaded{
            [&](const SpinOption& spin) -> std::optional<std::string> {
              const std::optional<int> number = Chess::Text::ParseNumber<int>(value);
              if (!number || *number < spin.min || *number > spin.max)
                return std::string(name) + " takes a whole number from " + std::to_string(spin.min) + " to " +
                       std::to_string(spin.max);
              settings.*spin.field = *number;
              return std::nullopt;
            },
            [&](const CheckOption& check) -> std::optional<std::string> {
              if (value != "true" && value != "false") return std::string(name) + " takes true or false";
              settings.*check = value == "true";
              return std::nullopt;
            },
            [&](const PromotionOption&) -> std::optional<std::string> {
              for (const auto& [modeName, mode] : promotionModes)
                if (modeName == value) {
                  settings.promotionsToSearch = mode;
                  return std::nullopt;
                }
              return std::string(name) + " takes All, QueenOnly or QueenAndKnight";
            },
        },
        option.kind);
  }
  return "unknown option '" + std::string(name) + "'";
}

}  // namespace Uci
