#include "puzzle/scores/score_manager.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "platform/storage/save_store.h"

namespace Chess::Game {
namespace {

// A solved move earns m + 1 - i for move i of a mate in m + 1; a hinted one costs i + 1.
int MoveScore(const std::string& hintResult, int mate, int i) {
  // With mate 2 and hints "010" the moves earn 3, -2 and 1, which OnGameComplete adds up to 2.
  return hintResult[i] == '1' ? -(i + 1) : mate + 1 - i;
}

// The history opens with the initial score, so getCurrentScore has a value before the first game.
ScoreManager::MateData FreshHistory(const ScoreManager::MateData& authored) {
  return {authored.initialScore, {authored.initialScore}};
}

// Histories written before the catalogue gained groups: the new groups start afresh, and the
// challenge's history stays the last entry, where the scores look for it.
std::vector<ScoreManager::MateData> WithEveryGroup(std::vector<ScoreManager::MateData> stored,
                                                   const std::vector<ScoreManager::MateData>& authored) {
  // Needs at least one stored entry, or size() - 1 would wrap round; the constructor checks that.
  // With 4 stored and 5 authored entries, group 3 is inserted before the last entry and the loop
  // ends at 5.
  for (size_t group = stored.size() - 1; group + 1 < authored.size(); group++)
    stored.insert(stored.end() - 1, FreshHistory(authored[group]));
  return stored;
}

}  // namespace

ScoreManager* ScoreManager::Instance = nullptr;

ScoreManager::ScoreManager(Platform::SaveFileBackend& saves, GameManager& game, GameScreenPresenter& gameScreen,
                           DailyChallengeSource& daily, std::vector<MateData> authored)
    : saveData(std::move(authored)), saves(saves), game(game), gameScreen(gameScreen), daily(daily) {
  if (Instance == nullptr) Instance = this;
  Platform::SaveStore database(saveId, saves);
  if (database.Load()) {
    std::optional<std::vector<MateData>> stored = database.GetDeserialized<std::vector<MateData>>("scores_lists");
    if (stored && !stored->empty()) {
      saveData = WithEveryGroup(std::move(*stored), saveData);
      lastScoredRecord = database.GetString(lastScoredKey).value_or("");
      return;
    }
    Platform::Log("Save file 'Chess Save' holds no score histories; they start afresh");
  }
  for (MateData& entry : saveData) entry = FreshHistory(entry);
  Store();
}

ScoreManager::~ScoreManager() {
  // The listeners capture this object, so they must be gone before it is.
  OnDisable();
  if (Instance == this) Instance = nullptr;
}

void ScoreManager::OnEnable() {
  // One handle stands for both listeners, which are added and removed together; enabling twice
  // therefore does not score a game twice.
  if (completeListener) return;
  gameOverListener = GameManager::OnGameOverCallBack.Add(
      [this](int moves, const std::string& hints) { OnGameOver(moves, hints); });
  completeListener = GameManager::OnGameComplete.Add([this](const std::string& hints) { OnGameComplete(hints); });
}

void ScoreManager::OnDisable() {
  if (!completeListener) return;
  GameManager::OnGameOverCallBack.Remove(gameOverListener);
  GameManager::OnGameComplete.Remove(completeListener);
  completeListener = gameOverListener = {};
}

// The controller's last played record starts empty at every launch; the stored one carries the
// same rule across a restart.
bool ScoreManager::ShouldScore() const {
  if (game.IsLastPlayedAgain() || game.currentPlayedLevelData == lastScoredRecord) return false;
  if (game.currentSelectedGame == Game_ID::Checkmate_Puzzle)
    return game.currentSelectedLevel >= game.mateSaveData[game.currentSelectedMate].activeLevels - 1;
  if (game.currentSelectedGame == Game_ID::Daily_Challenge)
    return daily.currentChallengeIndex() >= daily.TodaysChallengeIndex();
  return false;
}

void ScoreManager::OnGameComplete(const std::string& hintResult) {
  if (!ShouldScore()) return;
  MarkScored();
  if (game.currentSelectedGame == Game_ID::Daily_Challenge) {
    setChallengeScore(daily.currentChallenge().mateIn + 1);
    return;
  }
  const int mate = game.currentSelectedMate;
  int score = 0;
  for (int i = 0; i < static_cast<int>(hintResult.size()); i++) score += MoveScore(hintResult, mate, i);
  setScore(mate, score);
}

void ScoreManager::OnGameOver(int moveCounts, const std::string& hintResult) {
  if (!ShouldScore()) return;
  MarkScored();
  if (game.currentSelectedGame == Game_ID::Daily_Challenge) {
    setChallengeScore(-(daily.currentChallenge().mateIn + 1));
    return;
  }
  const int mate = game.currentSelectedMate;
  int score = -moveCounts;
  for (int i = 0; i <= moveCounts - 2 && i < static_cast<int>(hintResult.size()); i++)
    score += MoveScore(hintResult, mate, i);
  setScore(mate, score);
}

void ScoreManager::MarkScored() {
  game.lastPlayedLevelData = game.currentPlayedLevelData;
  lastScoredRecord = game.currentPlayedLevelData;
}

// A key of its own rather than a field of the histories, so any version of the game reads the
// histories as they always were.
bool ScoreManager::Store() {
  Platform::SaveStore database(saveId, saves);
  database.AddSerialized("scores_lists", saveData);
  database.Add(lastScoredKey, lastScoredRecord);
  return database.Save();
}

void ScoreManager::setScore(int mate, int score) {
  saveData[mate].scores.push_back(std::max(score, 0));
  // After a failed write the file still holds the old histories: reading them back would lose the score.
  if (Store()) updateData();
  if (game.currentSelectedGame != Game_ID::Normal_Play) gameScreen.showGraph();
}

void ScoreManager::setChallengeScore(int score) {
  std::vector<std::int32_t>& history = saveData[ChallengeDataIndex()].scores;
  // From 5 a loss of 3 leads to 2, from 2 it leads to 0, and from 2 a win of 3 leads to 5.
  const int last = history.empty() ? 0 : history.back();
  // A running total that a loss can bring down to 0 but not below.
  const int next = last >= std::abs(score) ? last + score : (score < 0 ? 0 : last + score);
  history.push_back(next);
  if (Store()) updateData();
  gameScreen.showGraph();
}

void ScoreManager::updateData() {
  Platform::SaveStore database(saveId, saves);
  if (!database.Load()) {
    Platform::Log("Problem In Retriving Data");  // the game's own log text, spelling included
    return;
  }
  if (std::optional<std::vector<MateData>> stored = database.GetDeserialized<std::vector<MateData>>("scores_lists"))
    saveData = std::move(*stored);
}

const std::vector<std::int32_t>& ScoreManager::getListByMateIndex(int mateIndex) const {
  // An index outside the histories throws std::out_of_range, a negative one included, as it
  // converts to a huge unsigned value.
  return saveData.at(mateIndex).scores;
}

int ScoreManager::getCurrentScore(int mate) const {
  const std::vector<std::int32_t>& scores = getListByMateIndex(mate);
  return scores.empty() ? 0 : scores.back();
}

int ScoreManager::getHighScore(int mate) const {
  // Starting at 0 also covers an empty history.
  int high = 0;
  for (const int score : getListByMateIndex(mate)) high = std::max(high, score);
  return high;
}

void ScoreManager::deleteScoreData() {
  // Only the stored file goes; the histories in memory stay as they are.
  Platform::SaveStore(saveId, saves).Delete();
  Platform::Log("Save Data Deleted " + Platform::PersistentDataFolder().string());
}

}  // namespace Chess::Game
