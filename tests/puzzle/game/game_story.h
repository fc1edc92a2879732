#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "chess/fen_utility.h"
#include "chess/move_generator.h"
#include "platform/device/in_memory_clipboard.h"
#include "platform/fakes/in_memory_storage.h"
#include "platform/fakes/recording_adverts.h"
#include "platform/time/frame_scheduler.h"
#include "puzzle/game/game_manager.h"
#include "puzzle/game/fakes/game_scene_fakes.h"

namespace Chess::Game {

// A small catalogue whose lines are easy to follow by hand.
inline LevelData StoryCatalogue() {
  LevelData data;
  data.mates.push_back({{
      "101,6k1/5ppp/8/8/8/8/8/RR5K w - - 0 1,0,56,0",  // Ra8# (Rb8# mates too)
      "102,7k/8/6K1/8/8/8/8/5Q2 w - - 0 1,5,61,0",    // Qf8#; Qf7 stalemates
      "103,k7/2P5/1K6/8/8/8/8/8 w - - 0 1,50,58,3",   // c8=Q# (c8=R# too, c8=N does not mate)
      "104,r6k/8/8/8/8/8/5PPP/6K1 b - - 0 1",         // ...Ra1#, no stored triple
      "105,7k/8/8/4p3/8/5N2/8/K7 w - - 0 1",          // Nxe5 leaves a knight alone: a draw
  }});
  data.mates.push_back({{
      "201,8/4k3/R7/8/8/8/8/1R5K w - - 0 1,1,49,0,40,56,0,52,60,0",      // 1.Rb7+ Ke8 2.Ra8#
      "202,k7/2P4p/1K6/8/8/8/7P/8 w - - 0 1,15,23,0,50,58,3,55,47,0",    // 1.h3 h6 2.c8=Q# (c8=R# too)
      "203,6k1/2p2ppp/8/8/8/8/8/RR5K w - - 0 1,7,14,0,0,56,0,50,42,0",   // 1.Kg2 c6 2.Ra8# (Rb8# too)
  }});
  return data;
}

// Test names for a table whose cases carry a `story`: its words joined by underscores.
template <typename Case>
std::string StoryName(const testing::TestParamInfo<Case>& info) {
  std::string name = info.param.story;
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
}

// The game controller in a scene of fakes, stepped frame by frame as the engine would.
class GameStory : public testing::Test {
 protected:
  static constexpr float frameSeconds = 1.0f / 60.0f;

  // A story on the whole scene builds the controller itself, once its real managers exist.
  explicit GameStory(bool buildNow = true) {
    if (buildNow) Build();
  }
  ~GameStory() override {
    for (auto& remove : staticListenerRemovals) remove();
  }

  // The controller's static events outlive a test: what a test adds to them, it takes away.
  template <typename... Args, typename Listener>
  void ListenStatic(Platform::Event<Args...>& event, Listener listener) {
    const Platform::ListenerHandle handle = event.Add(std::move(listener));
    staticListenerRemovals.push_back([&event, handle] { event.Remove(handle); });
  }

  void Build(LevelData catalogue = StoryCatalogue()) {
    game.reset();
    GameManagerSettings settings;
    settings.levelData = std::move(catalogue);
    // A quick, deterministic search for the defender's replies.
    settings.aiSettings.depth = 2;
    settings.aiSettings.useIterativeDeepening = false;
    settings.aiSettings.useTranspositionTable = true;
    settings.aiSettings.useThreading = false;
    settings.aiSettings.useBook = false;
    if (searchOnAWorker) {
      settings.aiSettings.useThreading = true;
      settings.aiSettings.useIterativeDeepening = true;
      settings.aiSettings.endlessSearchMode = true;
    }
    settings.showRateUsAfterEach = rateEvery;
    const GameManagerScene scene{{boardView, gameScreen, screens, fader, network, tick, arrow, sounds, keys},
                                 {humans, *dailySource, *hintWallet, *gameAnalytics},
                                 {adverts, scheduler, *storage, preferences, clipboard, urls}};
    game = std::make_unique<GameManager>(scene, std::move(settings));
    game->Start();
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; i++) {
      game->Update();
      scheduler.Advance(frameSeconds);
    }
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / frameSeconds) + 1); }

  void StartPuzzle(int group, int level) {
    game->setGame(Game_ID::Checkmate_Puzzle);
    game->setMate(group);
    game->setFEN(level, group);
  }

  void StartFreeGame(Modes mode, const std::string& fen = std::string(FenUtility::startFen)) {
    game->setGame(Game_ID::Normal_Play);
    game->SetMode(mode);
    // The mode screen starts a game between two people at once; against the computer the colour
    // choice starts it.
    if (mode == Modes::Player_Vs_Player)
      game->NewGame(GameManager::PlayerType::Human, GameManager::PlayerType::Human);
    else
      game->setColor(0);
    if (fen == FenUtility::startFen) return;
    game->loadCustomPosition = true;
    game->customPosition = fen;
    game->StartGame();
  }

  // The legal move of the displayed board named in long algebraic notation ("e2e4", "c7c8q").
  Move Named(const std::string& text) {
    MoveGenerator generator;
    for (const Move move : generator.GenerateMoves(game->board)) {
      std::string name = BoardRepresentation::SquareNameFromIndex(move.StartSquare()) +
                         BoardRepresentation::SquareNameFromIndex(move.TargetSquare());
      const char promotion[] = {0, 0, 0, 'q', 'n', 'r', 'b', 0};
      if (move.IsPromotion()) name += promotion[move.MoveFlag()];
      if (name == text) return move;
    }
    ADD_FAILURE() << "no legal move " << text;
    return Move::InvalidMove();
  }

  Fakes::HumanPlayer& Human() {
    auto* human = dynamic_cast<Fakes::HumanPlayer*>(game->playerToMove);
    if (!human) throw std::logic_error("the player to move is not a person");
    return *human;
  }

  // The person to move chooses a move; the defender answers in the frames that follow.
  void Play(const std::string& move) { Human().Play(Named(move)); }

  std::string Fen() const { return FenUtility::CurrentFen(game->board); }

  std::vector<std::function<void()>> staticListenerRemovals;
  int rateEvery = 0;
  // The computer searches on a worker thread, as in the game, and goes on until it is ended.
  bool searchOnAWorker = false;
  Fakes::BoardView boardView;
  Fakes::GameScreen gameScreen;
  Fakes::Screens screens;
  Fakes::Fader fader;
  Fakes::NetworkCheck network;
  Fakes::Tick tick;
  Fakes::Arrow arrow;
  Fakes::Sounds sounds;
  Fakes::Humans humans;
  Fakes::Keys keys;
  Fakes::DailyChallenge daily;
  Fakes::Wallet wallet;
  Fakes::Analytics analytics;
  Platform::Fakes::RecordingAdverts adverts;
  Platform::FrameScheduler scheduler;
  Platform::Fakes::InMemorySaveBackend saves;
  Platform::Fakes::InMemoryPreferenceStore preferences;
  Platform::InMemoryClipboard clipboard;
  Fakes::Urls urls;
  std::unique_ptr<GameManager> game;

  // What the controller is built on: these fakes, unless a story puts real managers or real save
  // files in their place before it builds.
  DailyChallengeSource* dailySource = &daily;
  HintWallet* hintWallet = &wallet;
  GameAnalytics* gameAnalytics = &analytics;
  Platform::SaveFileBackend* storage = &saves;
};

}  // namespace Chess::Game
