/*
 * Announces the engine's options to a GUI and applies the values it sends back. Both directions
 * walk the same settings table and skip entries not marked as UCI options, so naming such an entry
 * gets the unknown-option answer. Each entry's kind selects how its value is declared, parsed and
 * stored. Two protocol options sit outside the table and are handled after it. An empty result
 * means the value was accepted; otherwise the text says what is wrong and the options stay as they
 * were.
 */
#include "uci/uci_options.h"

#include "chess/text.h"
#include "engine/ai_settings_fields.h"

namespace Uci {
namespace {

using namespace Chess;

// "Ponder" tells the engine whether the GUI may send "go ponder". The time a move takes is the
// same either way, so the value is checked and not kept; declaring it is what lets a GUI ponder.
constexpr std::string_view ponderName = "Ponder";
constexpr std::string_view analyseModeName = "UCI_AnalyseMode";

std::string CheckDeclaration(std::string_view name, bool value) {
  return "option name " + std::string(name) + " type check default " + (value ? "true" : "false");
}

// An empty result means the text is neither word, which must stay distinct from a parsed false.
std::optional<bool> ParseCheck(std::string_view value) {
  if (Text::EqualIgnoringCase(value, "true")) return true;
  if (Text::EqualIgnoringCase(value, "false")) return false;
  return std::nullopt;
}

// A null field checks the value without storing it, as for an option that is declared but has no
// effect.
std::optional<std::string> ApplyCheck(std::string_view name, std::string_view value, bool* field) {
  const std::optional<bool> check = ParseCheck(value);
  if (!check) return std::string(name) + " takes true or false";
  if (field != nullptr) *field = *check;
  return std::nullopt;
}

// The table holds pointers to members, so one entry serves whichever settings object is passed in.
std::optional<std::string> ApplySetting(AISettings& settings, const SettingField& setting, std::string_view value) {
  return std::visit(
      SettingFieldVisitor{
          [&](const IntSettingField& field) -> std::optional<std::string> {
            const std::optional<int> number = Text::ParseNumber<int>(value);
            // Both bounds are inclusive. The test for a missing number comes first because the
            // comparisons read it. An out-of-range value is refused, not clamped.
            if (!number || *number < field.min || *number > field.max)
              return std::string(setting.name) + " takes a whole number from " + std::to_string(field.min) + " to " +
                     std::to_string(field.max);
            settings.*field.field = *number;
            return std::nullopt;
          },
          [&](const BoolSettingField& field) { return ApplyCheck(setting.name, value, &(settings.*field.field)); },
          [&](const PromotionSettingField&) -> std::optional<std::string> {
            for (const auto& [modeName, mode] : promotionModeNames) {
              if (!Text::EqualIgnoringCase(modeName, value)) continue;
              settings.promotionsToSearch = mode;
              return std::nullopt;
            }
            return std::string(setting.name) + " takes " + PromotionModeChoices(false);
          },
      },
      setting.kind);
}

}  // namespace

// Defaults are read from the current values, so a second call after a change announces the changed
// value as the default.
std::vector<std::string> OptionDeclarations(const UciOptions& current) {
  const AISettings& settings = current.settings;
  std::vector<std::string> lines;
  for (const SettingField& setting : settingFields) {
    if (!setting.uciOption) continue;
    std::visit(SettingFieldVisitor{
                   [&](const IntSettingField& field) {
                     lines.push_back("option name " + std::string(setting.name) + " type spin default " +
                                     std::to_string(settings.*field.field) + " min " + std::to_string(field.min) +
                                     " max " + std::to_string(field.max));
                   },
                   [&](const BoolSettingField& field) {
                     lines.push_back(CheckDeclaration(setting.name, settings.*field.field));
                   },
                   [&](const PromotionSettingField&) {
                     std::string line = "option name " + std::string(setting.name) + " type combo default " +
                                        std::string(PromotionModeName(settings.promotionsToSearch));
                     // Every mode in the name table becomes a choice, and ApplySetting matches
                     // against that same table, so each announced choice is accepted.
                     for (const auto& [name, mode] : promotionModeNames) line += " var " + std::string(name);
                     lines.push_back(std::move(line));
                   },
               },
               setting.kind);
  }
  // The default is fixed because no field holds this option's value.
  lines.push_back(CheckDeclaration(ponderName, false));
  lines.push_back(CheckDeclaration(analyseModeName, current.analyseMode));
  return lines;
}

std::optional<std::string> ApplyOption(UciOptions& options, std::string_view name, std::string_view value) {
  // The first match returns at once, so a table entry takes precedence over a protocol option of
  // the same name.
  for (const SettingField& setting : settingFields)
    if (setting.uciOption && Text::EqualIgnoringCase(setting.name, name)) return ApplySetting(options.settings, setting, value);
  // Passing the declared name, not the GUI's text, keeps the declared spelling in an error
  // message.
  if (Text::EqualIgnoringCase(name, ponderName)) return ApplyCheck(ponderName, value, nullptr);
  if (Text::EqualIgnoringCase(name, analyseModeName)) return ApplyCheck(analyseModeName, value, &options.analyseMode);
  return "unknown option '" + std::string(name) + "'";
}

}  // namespace Uci
