#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "chess/move.h"
#include "platform/device/in_memory_clipboard.h"
#include "platform/fakes/in_memory_storage.h"
#include "platform/fakes/recording_adverts.h"
#include "platform/time/frame_scheduler.h"
#include "players/fakes/fake_scene.h"
#include "puzzle/catalogue/challenge_levels.h"
#include "puzzle/game/fakes/game_scene_fakes.h"
#include "puzzle/game/game_manager.h"

namespace Tools {

// The game scene without a window: the real game controller and players, every view and service a
// fake. The person at the board is a real human player whose pointer is scripted, so a move goes
// through the same input path as a drag on the screen; frames step by a fixed 1/60 s.
class LevelRunScene {
 public:
  static constexpr float frameSeconds = 1.0f / 60.0f;

  LevelRunScene(Chess::Game::GameManagerSettings settings, const ChallengeLevels& challenges);

  void StartLevel(int group, int level);
  void StartChallenge(int index);

  // Drags the piece from the move's start square to its target and, when the game asks, picks the
  // move's promotion piece. False when the game took no move (the input found no legal move).
  bool EnterMove(Chess::Move move);
  // Steps frames until `done` holds; false when the time limit passed first.
  bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

  // The solver may move: play runs, no verdict, and the human player is the one to move.
  bool SolverToMove() const;
  bool Won() const { return gameScreen.levelCompleted; }
  // A verdict of failure was given; its sequence may still be running.
  bool FailureStarted() const { return gameScreen.levelFailed; }
  // The failure sequence has run to its end and shown its message.
  bool FailureShown() const { return gameScreen.levelFailed && !gameScreen.messages.empty(); }
  // The position ended the game (mate, stalemate, a draw) without a verdict on the attempt.
  bool EndedWithoutVerdict() const;
  bool Settled() const { return Won() || FailureShown() || EndedWithoutVerdict(); }
  std::string LastMessage() const { return gameScreen.LastMessage(); }
  std::string Fen() const;

  Chess::Game::GameManager& Game() { return *game; }
  const Chess::Game::GameManager& Game() const { return *game; }

 private:
  // Builds human players on the scripted pointer; the game controller is their hover flag, as the
  // board tiles set it in the game.
  class PointerHumans final : public Chess::Game::HumanPlayerFactory {
   public:
    explicit PointerHumans(LevelRunScene& owner) : owner(owner) {}
    std::unique_ptr<Chess::Game::Player> CreateHuman(Chess::Board& searchBoard, Chess::AISettings& settings) override;

   private:
    LevelRunScene& owner;
  };

  void Frame();

  Chess::Game::Testing::FakeScene pointer;
  PointerHumans humans{*this};
  Chess::Game::Fakes::BoardView boardView;
  Chess::Game::Fakes::GameScreen gameScreen;
  Chess::Game::Fakes::Screens screens;
  Chess::Game::Fakes::Fader fader;
  Chess::Game::Fakes::NetworkCheck network;
  Chess::Game::Fakes::Tick tick;
  Chess::Game::Fakes::Arrow arrow;
  Chess::Game::Fakes::Sounds sounds;
  Chess::Game::Fakes::Keys keys;
  Chess::Game::Fakes::DailyChallenge daily;
  Chess::Game::Fakes::Wallet wallet;
  Chess::Game::Fakes::Analytics analytics;
  Chess::Game::Fakes::Urls urls;
  Platform::Fakes::RecordingAdverts adverts;
  Platform::FrameScheduler scheduler;
  Platform::Fakes::InMemorySaveBackend saves;
  Platform::Fakes::InMemoryPreferenceStore preferences;
  Platform::InMemoryClipboard clipboard;
  std::unique_ptr<Chess::Game::GameManager> game;
};

}  // namespace Tools
