#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

// The two analytics services the game reports to: the main one, which has predefined event and
// parameter names of its own, and the game-analytics one, which takes custom events with text
// parameters and progression events.
enum class AnalyticsService { Main, GameAnalytics };

// The main service takes 64-bit integers and text; the game-analytics service text only.
using AnalyticsValue = std::variant<std::int64_t, std::string>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;
  friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

enum class ProgressionStatus { Started, Completed, Failed };

// The main service's predefined names.
namespace AnalyticsNames {
inline constexpr std::string_view kEventLevelStart = "level_start";
inline constexpr std::string_view kEventLevelUp = "level_up";
inline constexpr std::string_view kEventLevelEnd = "level_end";
inline constexpr std::string_view kEventPostScore = "post_score";
inline constexpr std::string_view kEventLogin = "login";
inline constexpr std::string_view kParameterLevel = "level";
inline constexpr std::string_view kParameterLevelName = "level_name";
inline constexpr std::string_view kParameterItemId = "item_id";
inline constexpr std::string_view kUserPropertySignUpMethod = "sign_up_method";
}  // namespace AnalyticsNames

class Analytics {
 public:
  virtual ~Analytics() = default;

  // Asks whether the main service can run; `done` gets the answer and the service's status text.
  virtual void CheckDependencies(std::function<void(bool available, const std::string& status)> done) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void SetUserId(std::string_view id) = 0;
  virtual void SetSessionTimeout(std::chrono::minutes timeout) = 0;

  virtual void LogEvent(AnalyticsService service, std::string_view name,
                        const std::vector<AnalyticsParameter>& parameters) = 0;
  // A progression event of the game-analytics service.
  virtual void LogProgression(ProgressionStatus status, std::string_view environment, std::string_view stage) = 0;
};

}  // namespace Platform
