#pragma once
#include <filesystem>

#include "platform/analytics/analytics.h"

namespace Platform {

// Analytics on the desktop: one JSON object per line appended to "analytics.jsonl" in the data
// folder, e.g. {"service":"main","name":"level_start","parameters":{"level_name":"Level 3"}}.
// Progression events are named "progression" with the parameters status, environment and stage.
// Settings are lines too ({"service":"main","setting":"user_id","value":"..."}). While collection is
// disabled, main-service events are dropped, as the real service would.
class JsonLinesAnalytics final : public Analytics {
 public:
  explicit JsonLinesAnalytics(const std::filesystem::path& folder);

  void CheckDependencies(std::function<void(bool available, const std::string& status)> done) override;
  void SetCollectionEnabled(bool enabled) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void SetUserId(std::string_view id) override;
  void SetSessionTimeout(std::chrono::minutes timeout) override;
  void LogEvent(AnalyticsService service, std::string_view name,
                const std::vector<AnalyticsParameter>& parameters) override;
  void LogProgression(ProgressionStatus status, std::string_view environment, std::string_view stage) override;

 private:
  void AppendSetting(std::string_view setting, const std::string& value);

  std::filesystem::path file_;
  bool collectionEnabled_ = true;
};

}  // namespace Platform
