#include "puzzle/daily/daily_challenge_manager.h"

#include <algorithm>
#include <chrono>

#include "platform/core/log.h"
#include "platform/storage/save_store.h"
#include "puzzle/game/game_manager.h"

namespace Chess::Game {
namespace {

std::chrono::local_days DayOf(Platform::DateTime value) { return std::chrono::floor<std::chrono::days>(value); }

}  // namespace

DailyChallengeManager* DailyChallengeManager::Instance = nullptr;

DailyChallengeManager::DailyChallengeManager(Scene scene, ChallengeLevels levelData)
    : scene(scene), levelData(std::move(levelData)) {
  if (Instance == nullptr) Instance = this;
  Platform::SaveStore database(dataKey, scene.saves);
  if (database.Load()) {
    if (std::optional<DailyData> stored = database.GetDeserialized<DailyData>(currentDataKey)) {
      data = *stored;
      return;
    }
    Platform::Log("Save file 'Daily Challenge Key' holds no challenge record; the challenges start afresh");
  }
  data = DailyData{};
  // Dating the fresh record yesterday makes the first Start see a new day, which raises
  // completedLevels from 0 to 1 and opens challenge 0.
  data.currentDate = Platform::StartOfDay(scene.clock.Now()) - std::chrono::days(1);
  database.AddSerialized(currentDataKey, data);
  database.Save();
}

DailyChallengeManager::~DailyChallengeManager() {
  // The registered callback captures this, so it must be gone before the object is.
  OnDisable();
  if (Instance == this) Instance = nullptr;
}

void DailyChallengeManager::OnEnable() {
  // A second registration would overwrite the only handle to the first, which could then no longer
  // be removed.
  if (gameOverListener) return;
  gameOverListener =
      GameManager::OnGameOverCallBack.Add([this](int moves, const std::string& hints) { OnGameOver(moves, hints); });
}

void DailyChallengeManager::OnDisable() {
  if (!gameOverListener) return;
  GameManager::OnGameOverCallBack.Remove(gameOverListener);
  // Clearing the handle makes a repeated OnDisable do nothing and lets OnEnable register again.
  gameOverListener = {};
}

void DailyChallengeManager::Start() {
  if (IsValidDateToChallenge()) {
    data.completedLevels += 1;
    data.currentDate = scene.clock.Now();
    data.isLevelPlayed = false;
    save();
  } else {
    // A stored day ahead of the clock (set back since, or a start dated 9999) counts as today:
    // kept, it would hold back every new challenge until the clock caught up with it.
    if (DayOf(data.currentDate) > DayOf(scene.clock.Now())) {
      data.currentDate = scene.clock.Now();
      save();
    }
    scene.reminders.resetChallengeData();
  }
  scene.challengeOverPanel.MoveOutOfView();
}

// Whole dates are compared: a clock set back to an earlier day is no new day, whatever its day of
// the month (comparing day, month and year one by one made 25 January after 20 February one).
bool DailyChallengeManager::IsValidDateToChallenge() const {
  return DayOf(data.currentDate) < DayOf(scene.clock.Now());
}

// An index outside the catalogue throws std::out_of_range.
Challenge_Data DailyChallengeManager::getGameByIndex(int index) const { return levelData.levels.at(index); }

bool DailyChallengeManager::IsLevelCompleted(int index) const {
  return std::find(data.completedLevelsList.begin(), data.completedLevelsList.end(), index) !=
         data.completedLevelsList.end();
}

// A first win joins the list and uses up the day; a repeat adds no duplicate. With 30 challenges
// and completedLevels at 31, winning index 29 again only sets isLevelPlayed.
void DailyChallengeManager::LevelComplete(int index) {
  if (IsLevelCompleted(index)) {
    // Past the end of the catalogue, today's challenge is the last one again: winning it still
    // uses up the day.
    if (PastTheLastChallenge() && index == TodaysChallengeIndex() && !data.isLevelPlayed) {
      data.isLevelPlayed = true;
      save();
    }
    return;
  }
  data.completedLevelsList.push_back(index);
  data.isLevelPlayed = true;
  save();
}

void DailyChallengeManager::OnGameOver(int, const std::string&) {
  if (game_ == nullptr || game_->SelectedGame() != Game_ID::Daily_Challenge) return;
  data.isLevelPlayed = true;
  save();
}

int DailyChallengeManager::TodaysChallengeIndex() const {
  // With 30 challenges, completedLevels 1 gives index 0, 30 gives 29 and 45 still gives 29. The
  // inner max keeps the clamp bounds in order for an empty catalogue; the result is then 0, which
  // is no valid index, so startDailyChallenge checks the count first.
  return std::clamp(data.completedLevels, 1, std::max(ChallengeCount(), 1)) - 1;
}

// With 30 challenges this is false at 30, the day the last one opens, and true from 31 on.
bool DailyChallengeManager::PastTheLastChallenge() const { return data.completedLevels > ChallengeCount(); }

void DailyChallengeManager::startDailyChallenge() {
  if (data.isLevelPlayed) {
    OpenChallengeOverPanel();
    return;
  }
  if (game_ == nullptr || ChallengeCount() == 0) return;
  game_->startDailyChallenge(TodaysChallengeIndex());
  scene.screens.show("game");
}

void DailyChallengeManager::OpenChallengeOverPanel() { scene.challengeOverPanel.SlideIn(); }
void DailyChallengeManager::CloseChallengeOverPanel() { scene.challengeOverPanel.SlideOut(); }

void DailyChallengeManager::OnYesPressed() {
  CloseChallengeOverPanel();
  scene.screens.show("daily_challenge");
}

void DailyChallengeManager::OnMorePressed() {
  CloseChallengeOverPanel();
  scene.screens.show("mate_select");
}

void DailyChallengeManager::save() {
  Platform::SaveStore database(dataKey, scene.saves);
  database.AddSerialized(currentDataKey, data);
  // After a failed write the file still holds the old record: reading it back would undo the day.
  if (database.Save()) updateData();
}

// When the file or its record cannot be read, data keeps what it held.
void DailyChallengeManager::updateData() {
  Platform::SaveStore database(dataKey, scene.saves);
  if (!database.Load()) {
    Platform::Log("Error while updating");
    return;
  }
  if (std::optional<DailyData> stored = database.GetDeserialized<DailyData>(currentDataKey)) data = *stored;
}

}  // namespace Chess::Game
