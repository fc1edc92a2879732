#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/storage/save_file_backend.h"
#include "puzzle/game/daily_challenge_source.h"
#include "puzzle/game/game_manager.h"
#include "view/game_screen_presenter.h"
#include "view/score_history.h"

namespace Chess::Game {

// Score histories, one per mate group and one for the daily challenge: only the first outcome on
// the newest level, and on today's challenge, is scored. The graph draws them.
class ScoreManager final : public ScoreHistory {
 public:
  struct MateData {
    std::int32_t initialScore = 0;
    std::vector<std::int32_t> scores;

    static constexpr std::string_view XmlName = "MateData";
    template <typename Self, typename Field>
    static void XmlFields(Self& self, Field& field) {
      field("initialScore", self.initialScore);
      field("scores", self.scores);
    }
  };

  static constexpr const char* saveId = "Chess Save";
  // The record whose outcome was scored last, stored with the histories it went into.
  static constexpr const char* lastScoredKey = "last_scored_record";

  // `authored`: one entry per mate group, then the challenge's; replaced by the stored histories.
  // `game` is the controller whose outcomes are scored.
  ScoreManager(Platform::SaveFileBackend& saves, GameManager& game, GameScreenPresenter& gameScreen,
               DailyChallengeSource& daily, std::vector<MateData> authored);
  ~ScoreManager() override;
  ScoreManager(const ScoreManager&) = delete;
  ScoreManager& operator=(const ScoreManager&) = delete;

  static ScoreManager* Instance;

  void OnEnable();
  void OnDisable();

  void OnGameComplete(const std::string& hintResult);
  void OnGameOver(int moveCounts, const std::string& hintResult);
  void setScore(int mate, int score);
  void setChallengeScore(int score);
  void updateData();
  const std::vector<std::int32_t>& getListByMateIndex(int mateIndex) const override;
  int getCurrentScore(int mate) const;
  int getHighScore(int mate) const;
  void deleteScoreData();
  int ChallengeDataIndex() const override { return static_cast<int>(saveData.size()) - 1; }
  int HistoryCount() const override { return static_cast<int>(saveData.size()); }

  std::vector<MateData> saveData;

 private:
  // Only the first outcome of the newest level or of today's challenge counts.
  bool ShouldScore() const;
  // Remembers the outcome of the record now played as scored, here and for the game controller.
  void MarkScored();
  // Returns whether the histories reached the file.
  bool Store();

  Platform::SaveFileBackend& saves;
  GameManager& game;
  GameScreenPresenter& gameScreen;
  DailyChallengeSource& daily;
  Platform::ListenerHandle completeListener;
  Platform::ListenerHandle gameOverListener;
  // Kept in the same file as the histories, so a win scored and then lost to a kill before the
  // progress was saved is not scored again when it is played again.
  std::string lastScoredRecord;
};

}  // namespace Chess::Game
