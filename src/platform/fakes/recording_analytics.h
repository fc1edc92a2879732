/*
 * Turns analytics calls into plain data a test can compare. Events and progressions go to separate
 * lists, each in call order, so the order between the two kinds is not kept. Settings hold just
 * the last value given, while user properties pile up. Logging is recorded whatever
 * collectionEnabled says.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/analytics/analytics.h"

namespace Platform::Fakes {

// Keeps every event in memory; the dependency check answers as the test sets it.
class RecordingAnalytics final : public Analytics {
 public:
  struct Event {
    AnalyticsService service;
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    friend bool operator==(const Event&, const Event&) = default;
  };
  struct Progression {
    ProgressionStatus status;
    std::string environment;
    std::string stage;
    friend bool operator==(const Progression&, const Progression&) = default;
  };

  void CheckDependencies(std::function<void(bool, const std::string&)> done) override {
    // Calls back before returning, so a test must set both dependency fields beforehand, and the
    // callback runs inside the caller's own call.
    done(dependenciesAvailable, dependencyStatus);
  }
  void SetCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
  void SetUserProperty(std::string_view name, std::string_view value) override {
    // Appended, not replaced: setting "level" to "1" and then to "2" leaves both "level=1" and
    // "level=2".
    userProperties.emplace_back(std::string(name) + "=" + std::string(value));
  }
  void SetUserId(std::string_view id) override { userId = id; }
  void SetSessionTimeout(std::chrono::minutes timeout) override { sessionTimeout = timeout; }
  void LogEvent(AnalyticsService service, std::string_view name,
                const std::vector<AnalyticsParameter>& parameters) override {
    events.push_back({service, std::string(name), parameters});
  }
  void LogProgression(ProgressionStatus status, std::string_view environment, std::string_view stage) override {
    progressions.push_back({status, std::string(environment), std::string(stage)});
  }

  bool dependenciesAvailable = true;
  std::string dependencyStatus = "Available";
  bool collectionEnabled = false;
  std::vector<std::string> userProperties;
  std::string userId;
  std::chrono::minutes sessionTimeout{0};
  std::vector<Event> events;
  std::vector<Progression> progressions;
};

}  // namespace Platform::Fakes
