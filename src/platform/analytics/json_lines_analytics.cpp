/*
 * Turns each analytics call into one JSON object and appends it to a local file at once, with no
 * queue or batching. Events, progressions and settings all pass through one helper, which logs a
 * failed write instead of passing the error to the game. The only state besides the path is the
 * collection flag, which filters main-service events alone.
 */
#include "platform/analytics/json_lines_analytics.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/log.h"
#include "platform/storage/data_file.h"

namespace Platform {
namespace {

using nlohmann::json;

const char* ServiceName(AnalyticsService service) {
  return service == AnalyticsService::Main ? "main" : "game_analytics";
}

const char* StatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Started: return "started";
    case ProgressionStatus::Completed: return "completed";
    default: return "failed";
  }
}

void AppendLine(const std::filesystem::path& file, const json& line) {
  // Texts from outside may hold invalid UTF-8; they are replaced rather than making the dump throw.
  try {
    // An indent of -1 gives compact output, and line breaks inside texts are escaped, so each
    // record stays on one physical line.
    AppendToFile(file, line.dump(-1, ' ', false, json::error_handler_t::replace) + '\n');
  } catch (const std::system_error& error) {
    // A full disk or a missing permission costs this line only; the caller carries on and later
    // lines are tried again.
    Log("Analytics line could not be written (" + std::string(error.what()) + ")");
  }
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(const std::filesystem::path& folder) : file_(folder / "analytics.jsonl") {}

// Answers before returning, so the callback runs inside the caller's own call.
void JsonLinesAnalytics::CheckDependencies(std::function<void(bool, const std::string&)> done) {
  done(true, "Available");
}

void JsonLinesAnalytics::SetCollectionEnabled(bool enabled) {
  collectionEnabled_ = enabled;
  // Written whatever the flag's new value is, so the file shows where collection stopped and
  // resumed.
  AppendSetting("collection_enabled", enabled ? "true" : "false");
}

void JsonLinesAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  AppendLine(file_, json{{"service", "main"}, {"setting", "user_property"}, {"name", name}, {"value", value}});
}

void JsonLinesAnalytics::SetUserId(std::string_view id) { AppendSetting("user_id", std::string(id)); }

void JsonLinesAnalytics::SetSessionTimeout(std::chrono::minutes timeout) {
  AppendSetting("session_timeout_minutes", std::to_string(timeout.count()));
}

void JsonLinesAnalytics::LogEvent(AnalyticsService service, std::string_view name,
                                  const std::vector<AnalyticsParameter>& parameters) {
  if (service == AnalyticsService::Main && !collectionEnabled_) return;
  // Starts as an object so that an event without parameters is written as {} and not as null.
  json values = json::object();
  // Visiting keeps the stored type: an integer 3 is written as 3, a text as "3". If a name occurs
  // twice, the later value wins.
  for (const AnalyticsParameter& parameter : parameters)
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  AppendLine(file_, json{{"service", ServiceName(service)}, {"name", name}, {"parameters", values}});
}

void JsonLinesAnalytics::LogProgression(ProgressionStatus status, std::string_view environment,
                                        std::string_view stage) {
  // The collection flag is not consulted, since it governs the main service only.
  AppendLine(file_, json{{"service", ServiceName(AnalyticsService::GameAnalytics)},
                         {"name", "progression"},
                         {"parameters", {{"status", StatusName(status)}, {"environment", environment}, {"stage", stage}}}});
}

void JsonLinesAnalytics::AppendSetting(std::string_view setting, const std::string& value) {
  AppendLine(file_, json{{"service", "main"}, {"setting", setting}, {"value", value}});
}

}  // namespace Platform
