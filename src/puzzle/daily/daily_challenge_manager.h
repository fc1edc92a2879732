#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/storage/save_file_backend.h"
#include "platform/time/date_time.h"
#include "platform/time/device_clock.h"
#include "puzzle/catalogue/challenge_levels.h"
#include "puzzle/game/daily_challenge_source.h"
#include "view/challenge_calendar.h"
#include "view/challenge_over_panel.h"
#include "view/game_choice.h"
#include "view/screen_navigator.h"

namespace Chess::Game {

// The reminders' record of the challenge reminder, reset on a start that is not a new day.
class ChallengeReminder {
 public:
  virtual ~ChallengeReminder() = default;
  virtual void resetChallengeData() = 0;
};

// One more challenge opens on every new calendar day on which the game starts; today's challenge
// is offered once a day from the main screen, and any open challenge from the calendar. It is the
// game controller's source of challenges and the screens' calendar.
class DailyChallengeManager : public DailyChallengeSource, public ChallengeCalendar {
 public:
  struct DailyData {
    // The number of open challenges; challenge completedLevels - 1 is today's.
    std::int32_t completedLevels = 0;
    Platform::DateTime currentDate = Platform::kMinDateTime;
    std::vector<std::int32_t> completedLevelsList;
    bool isLevelPlayed = false;

    static constexpr std::string_view XmlName = "DailyData";
    template <typename Self, typename Field>
    static void XmlFields(Self& self, Field& field) {
      field("completedLevels", self.completedLevels);
      field("currentDate", self.currentDate);
      field("completedLevelsList", self.completedLevelsList);
      field("isLevelPlayed", self.isLevelPlayed);
    }
  };

  struct Scene {
    Platform::SaveFileBackend& saves;
    Platform::DeviceClock& clock;
    ChallengeOverPanel& challengeOverPanel;
    ScreenNavigator& screens;
    ChallengeReminder& reminders;
  };

  static constexpr const char* dataKey = "Daily Challenge Key";
  static constexpr const char* currentDataKey = "Daily Data Key";

  // Loads the stored record (a first run stores a fresh one).
  DailyChallengeManager(Scene scene, ChallengeLevels levelData);
  ~DailyChallengeManager() override;
  DailyChallengeManager(const DailyChallengeManager&) = delete;
  DailyChallengeManager& operator=(const DailyChallengeManager&) = delete;

  static DailyChallengeManager* Instance;

  // The game that plays the challenges, once it exists (it is made on this manager).
  void Follow(GameChoice& game) { game_ = &game; }

  void OnEnable();
  void OnDisable();
  // The day check.
  void Start();

  bool IsValidDateToChallenge() const;
  Challenge_Data getGameByIndex(int index) const override;
  bool IsLevelCompleted(int index) const override;
  void LevelComplete(int index) override;
  void OnGameOver(int moveCounter, const std::string& hintString);
  void startDailyChallenge() override;
  // Today's challenge; once the days outnumber the catalogue it stays the last one.
  int TodaysChallengeIndex() const override;
  // True when the days have run past the catalogue, so the calendar can say there is no new one.
  bool PastTheLastChallenge() const;
  void OpenChallengeOverPanel();
  void CloseChallengeOverPanel();
  void OnYesPressed() override;
  void OnMorePressed() override;
  void save();
  void updateData();

  void SetCurrentChallenge(const Challenge_Data& challenge, int index) override {
    currentChallengeData = challenge;
    currentChallengeIndexValue = index;
  }
  const Challenge_Data& currentChallenge() const override { return currentChallengeData; }
  int currentChallengeIndex() const override { return currentChallengeIndexValue; }
  int ChallengeCount() const override { return static_cast<int>(levelData.levels.size()); }
  int OpenChallengeCount() const override { return data.completedLevels; }

  DailyData data;

 private:
  Scene scene;
  GameChoice* game_ = nullptr;
  ChallengeLevels levelData;
  Challenge_Data currentChallengeData;
  int currentChallengeIndexValue = 0;
  Platform::ListenerHandle gameOverListener;
};

}  // namespace Chess::Game
