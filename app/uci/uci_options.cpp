/*
 * Turns the table of setting fields into UCI option lines and writes option values back into an
 * AISettings. Both functions walk settingFields, pass over entries without uciOption and visit the
 * entry's kind, so the bounds announced for a number are the ones enforced when it is set. No
 * state is kept between calls: the values live in the AISettings the caller passes. A new kind of
 * field needs a branch in both visitors.
 */
#include "uci/uci_options.h"

#include "chess/text.h"
#include "engine/ai_settings_fields.h"

namespace Uci {

using namespace Chess;

std::vector<std::string> OptionDeclarations(const AISettings& defaults) {
  std::vector<std::string> lines;
  for (const SettingField& setting : settingFields) {
    if (!setting.uciOption) continue;
    std::string line = "option name " + std::string(setting.name) + " type ";
    std::visit(SettingFieldVisitor{
                   [&](const IntSettingField& field) {
                     // A field x holding 5 with range 1 to 9 gives "option name x type spin
                     // default 5 min 1 max 9".
                     line += "spin default " + std::to_string(defaults.*field.field) + " min " +
                             std::to_string(field.min) + " max " + std::to_string(field.max);
                   },
                   [&](const BoolSettingField& field) {
                     line += std::string("check default ") + (defaults.*field.field ? "true" : "false");
                   },
                   [&](const PromotionSettingField&) {
                     // The entry's own data goes unused: this kind stands for promotionsToSearch,
                     // here and in ApplyOption.
                     line += "combo default " + std::string(PromotionModeName(defaults.promotionsToSearch));
                     for (const auto& [name, mode] : promotionModeNames) line += " var " + std::string(name);
                   },
               },
               setting.kind);
    lines.push_back(std::move(line));
  }
  return lines;
}

// Returns nullopt on success. The field is written only after its value passes, so a refused value
// leaves the settings as they were. A field without uciOption is answered as unknown, like a name
// that does not exist.
std::optional<std::string> ApplyOption(AISettings& settings, std::string_view name, std::string_view value) {
  for (const SettingField& setting : settingFields) {
    if (!setting.uciOption || setting.name != name) continue;
    // std::visit needs one result type from all branches, hence the spelled-out return types:
    // nullopt and a string would deduce different ones.
    return std::visit(
        SettingFieldVisitor{
            [&](const IntSettingField& field) -> std::optional<std::string> {
              const std::optional<int> number = Text::ParseNumber<int>(value);
              // An unparsed value is caught before the dereference. Both bounds are allowed: with
              // range 1 to 9, 9 is stored and 10 is refused.
              if (!number || *number < field.min || *number > field.max)
                return std::string(name) + " takes a whole number from " + std::to_string(field.min) + " to " +
                       std::to_string(field.max);
              settings.*field.field = *number;
              return std::nullopt;
            },
            [&](const BoolSettingField& field) -> std::optional<std::string> {
              if (value != "true" && value != "false") return std::string(name) + " takes true or false";
              settings.*field.field = value == "true";
              return std::nullopt;
            },
            [&](const PromotionSettingField&) -> std::optional<std::string> {
              const std::optional<MoveGenerator::PromotionMode> mode = PromotionModeFromName(value);
              if (!mode) return std::string(name) + " takes " + PromotionModeChoices(false);
              settings.promotionsToSearch = *mode;
              return std::nullopt;
            },
        },
        setting.kind);
  }
  return "unknown option '" + std::string(name) + "'";
}

}  // namespace Uci
