#pragma once
#include <memory>

#include "board_view/board_ui.h"
#include "board_view/game_manager_link.h"
#include "board_view/hint_arrow_view.h"
#include "board_view/stored_board_settings.h"
#include "board_view/verdict_tick_view.h"
#include "desktop_keys.h"
#include "move_typing_keys.h"
#include "game_options.h"
#include "hosted.h"
#include "platform/device_platform.h"
#include "platform/runtime/audio_players.h"
#include "puzzle/analytics/analytics_controller.h"
#include "puzzle/currency/currency_manager.h"
#include "puzzle/daily/daily_challenge_manager.h"
#include "puzzle/game/failed_attempt_why.h"
#include "puzzle/game/game_manager.h"
#include "puzzle/game/won_level_review.h"
#include "puzzle/reminders/game_helper.h"
#include "puzzle/runs/puzzle_runs.h"
#include "puzzle/scores/score_manager.h"
#include "puzzle/setup/my_problems.h"
#include "puzzle/setup/problem_study.h"
#include "puzzle/stats/player_stats.h"
#include "runtime/input.h"
#include "runtime/scene.h"
#include "save_failure_notice.h"
#include "ui/audio/audio_manager.h"
#include "ui_scene.h"

namespace Zelvar {

// What the game scene is built on: the device's services and the runtime's input and audio.
struct GameSceneServices {
  Platform::DevicePlatform& platform;
  Platform::DeviceClock& clock;
  Runtime::Input& input;
  Runtime::TweenManager& tweens;
  Platform::EffectPlayer& effects;
  Platform::MusicPlayer& music;
  // The system's clipboard when there is a window, else the platform's own.
  Platform::Clipboard& clipboard;
};

// The composition root of the game scene "MainGame": the managers and views as scene components in
// the order the game creates them (the game controller first, so its Instance is the first one and
// it updates first), each manager handed the others it works with and the desktop's services, the
// screens handed the managers' ports. The managers are made in the order their constructors need
// one another, then the scene is activated; the start option (a level, today's challenge, a free
// game) is played once everything has started.
class GameScene {
 public:
  GameScene(Runtime::Scene& scene, GameSceneServices services, const GameOptions& options);
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;
  // The scene's components go first, then the managers: those made on the controller, then the
  // controller.
  ~GameScene();

  Chess::Game::GameManager& Game() const { return *game_; }
  Chess::Game::BoardUI& Board() const { return *board_; }
  const UiScene& Ui() const { return *ui_; }
  Platform::Clipboard& Clipboard() const { return services_.clipboard; }
  Chess::Game::Colour Background() const { return ui_->Background(); }
  std::optional<float> BoardShift() const { return ui_->BoardShift(); }
  // The computer is to move: searching, or waiting for its book move or stored reply.
  bool ComputerToMove() const;

 private:
  class Humans;
  class Launcher;

  Runtime::Scene& scene_;
  GameSceneServices services_;
  Runtime::SceneObject* root_ = nullptr;

  std::unique_ptr<Humans> humans_;

  Chess::Game::BoardUI* board_ = nullptr;
  Chess::Game::VerdictTickView* tick_ = nullptr;
  Chess::Game::HintArrowView* arrow_ = nullptr;
  DesktopKeys* keys_ = nullptr;
  MoveTypingKeys* typing_ = nullptr;

  // Before the screens, which change it, and after them when the scene goes.
  std::unique_ptr<Chess::Game::StoredBoardSettings> boardSettings_;
  std::unique_ptr<Kora::AudioManager> audio_;
  std::unique_ptr<UiScene> ui_;
  std::unique_ptr<SaveFailureNotice> saveFailureNotice_;
  std::unique_ptr<::AnalyticsController> analytics_;
  std::unique_ptr<Kora::CurrencyManager> currency_;
  std::unique_ptr<::GameHelper> reminders_;
  std::unique_ptr<Chess::Game::DailyChallengeManager> daily_;
  std::unique_ptr<Chess::Game::GameManager> game_;
  std::unique_ptr<Chess::Game::ScoreManager> scores_;
  std::unique_ptr<Chess::Game::FailedAttemptWhy> why_;
  std::unique_ptr<Chess::Game::FirstMoveCounts> firstMoves_;
  std::unique_ptr<Chess::Game::WonLevelReview> review_;
  std::unique_ptr<Chess::Game::PuzzleRuns> runs_;
  std::unique_ptr<Chess::Game::ProblemStudy> problems_;
  std::unique_ptr<Chess::Game::MyProblems> myProblems_;
  std::unique_ptr<Chess::Game::AttemptRecord> attempts_;
  std::unique_ptr<Chess::Game::PlayerStats> stats_;
  std::unique_ptr<Chess::Game::KeptBestRuns> bests_;
  std::unique_ptr<Chess::Game::GameManagerLink> boardLink_;
};

}  // namespace Zelvar
