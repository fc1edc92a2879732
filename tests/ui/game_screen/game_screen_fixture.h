#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board_view/board_look.h"
#include "board_view/board_ui.h"
#include "board_view/game_manager_link.h"
#include "board_view/hint_arrow_view.h"
#include "board_view/piece_images.h"
#include "board_view/verdict_tick_view.h"
#include "platform/core/assets_folder.h"
#include "puzzle/game/failed_attempt_why.h"
#include "puzzle/game/game_story.h"
#include "puzzle/game/won_level_review.h"
#include "ui/game_screen/create_game_screen.h"
#include "ui/screens/screen_manager.h"
#include "ui/support/canvas_scene.h"

namespace Kora {

// The game screen in a 540×960 scene with the real board, the screen manager (on the device back
// key) with a home screen and a shop, an overlay canvas for the promotion choice and the panels over
// the screens, and the real game controller on the recording fakes of the game-flow tests, stepped at
// 60 frames a second on scripted input.
class GameScreenScene : public Testing::CanvasScene {
 protected:
  explicit GameScreenScene(::LevelData catalogue = Chess::Game::StoryCatalogue(),
                           LevelProvenance provenance = Provenance()) {
    const Chess::Game::BoardLook look = Chess::Game::LoadBoardLook();
    board = &scene.CreateObject("Board").AddComponent<Chess::Game::BoardUI>(look, Chess::Game::PieceThemeFromFolder());
    const auto geometry = Chess::Game::BoardGeometry::Reference();
    tick = &scene.CreateObject("VerdictTick", &board->Object())
                .AddComponent<Chess::Game::VerdictTickView>(*board, geometry.SquareSize());
    arrow = &scene.CreateObject("HintArrow", &board->Object())
                 .AddComponent<Chess::Game::HintArrowView>(look, geometry.SquareSize());
    screens = &scene.CreateObject("ScreenManager").AddComponent<ScreenManager>(&input);
    screens->mobileBackBtnEnable = true;
    overlay = &Runtime::Ui::CreateCanvas(scene, "Overlay", &input);
    overlay->sortingOrder = 5;
    Screen& home = AddPlainScreen("main");
    screen = &CreateGameScreen(canvas->Object(), overlay->Object(), tweens, *screens,
                               Chess::Game::PieceThemeFromFolder(), geometry,
                               LoadGameScreenLook(), std::move(provenance));
    Screen& shop = AddPlainScreen("shop");
    screens->screens = {&home, screen, &shop};
    screens->modalPanels = {screen};

    game = std::make_unique<Chess::Game::GameManager>(
        Chess::Game::GameManagerScene{fakes.Views(*board, *screen, *screens, *tick, *arrow), fakes.Managers(fakes.wallet),
                                      Services()},
        Testing::QuickGameSettings(std::move(catalogue)));
    link = std::make_unique<Chess::Game::GameManagerLink>(*game);
    board->Connect(*link);
    why = std::make_unique<Chess::Game::FailedAttemptWhy>(*game);
    screen->Follow(*game, *why);
    firstMoves = std::make_unique<Chess::Game::FirstMoveCounts>(saves);
    review = std::make_unique<Chess::Game::WonLevelReview>(*game, *firstMoves, Tags());
    screen->FollowReview(*review);
    game->Start();
    Frames(1);
  }
  ~GameScreenScene() override {
    // The views leave the controller's events while it still exists, and no later frame runs its
    // routines against them.
    scene.Destroy(canvas->Object());
    scene.Destroy(overlay->Object());
    scene.Destroy(board->Object());
    why.reset();
    review.reset();
    game.reset();
  }

  // The story's first mate in 2 with tags, some of them named.
  static Chess::Game::LevelTags Tags() {
    Chess::Game::LevelTags tags;
    tags.Add(201, {"key-check", "mate-by-rook", "pure-mate"});
    tags.Name("key-check", "Checking key");
    tags.Name("mate-by-rook", "Mate by rook");
    return tags;
  }

  static LevelProvenance Provenance() {
    LevelProvenance table;
    table.Add("201", "Loyd, 1858 \u2014 Syracuse Standard");
    return table;
  }

  void BeforeFrame() override {
    if (game) game->Update();
  }

  // The button bound to the action on the named panel.
  const Runtime::SceneObject& ButtonOn(const std::string& panel, const std::string& action) const {
    const PopUpInfo* info = screen->getPopUp(panel);
    if (!info) throw std::logic_error("no panel " + panel);
    const Runtime::SceneObject* found = info->rect->Object().FindChild(action);
    if (!found) throw std::logic_error("no " + action + " on " + panel);
    return *found;
  }

  void StartPuzzle(int group, int level) {
    game->setGame(Chess::Game::Game_ID::Checkmate_Puzzle);
    game->setMate(group);
    game->setFEN(level, group);
    screens->show("game");
  }

  Chess::Game::Fakes::HumanPlayer& Human() {
    auto* human = dynamic_cast<Chess::Game::Fakes::HumanPlayer*>(game->playerToMove);
    if (!human) throw std::logic_error("the player to move is not a person");
    return *human;
  }
  // The person to move plays the move ("b1b7", "c7c8q"), if play is on.
  void Play(const std::string& name) {
    if (game->isPlaying) Human().Play(Named(name));
  }
  // The person to move plays the level's stored solution, each move after the defender's reply.
  void PlaySolution() {
    const std::vector<Chess::Move> line = game->hintMovesList;
    for (const Chess::Move move : line) {
      Human().Play(move);
      Seconds(1.0f);
    }
  }
  Chess::Move Named(const std::string& name) const {
    Chess::MoveGenerator generator;
    for (const Chess::Move move : generator.GenerateMoves(game->board)) {
      std::string text = Chess::BoardRepresentation::SquareNameFromIndex(move.StartSquare()) +
                         Chess::BoardRepresentation::SquareNameFromIndex(move.TargetSquare());
      const char promotion[] = {0, 0, 0, 'q', 'n', 'r', 'b', 0};
      if (move.IsPromotion()) text += promotion[move.MoveFlag()];
      if (text == name) return move;
    }
    throw std::logic_error("no legal move " + name);
  }

  std::string Counter() const { return screen->Parts().MateMovesMade->text; }
  float OpacityOf(const PopUpInfo& info) const { return info.group->Opacity(); }
  Chess::Game::GameServices Services() {
    return {fakes.adverts, scene.Scheduler(), saves, preferences, fakes.clipboard, fakes.urls};
  }
  const PopUpInfo& Panel(const std::string& name) const { return *screen->getPopUp(name); }

  // The recording fakes of the game-flow tests, but for the board and its companions, the screens and
  // the storage.
  struct Fakes : Testing::FlowFakes {
    Chess::Game::Fakes::Wallet wallet;
    Platform::Fakes::RecordingAdverts adverts;
    Platform::InMemoryClipboard clipboard;
    Chess::Game::Fakes::Urls urls;
  } fakes;
  Chess::Game::BoardUI* board = nullptr;
  Chess::Game::VerdictTickView* tick = nullptr;
  Chess::Game::HintArrowView* arrow = nullptr;
  ScreenManager* screens = nullptr;
  Runtime::Ui::Canvas* overlay = nullptr;
  GameScreen* screen = nullptr;
  std::unique_ptr<Chess::Game::GameManager> game;
  std::unique_ptr<Chess::Game::FailedAttemptWhy> why;
  std::unique_ptr<Chess::Game::FirstMoveCounts> firstMoves;
  std::unique_ptr<Chess::Game::WonLevelReview> review;
  std::unique_ptr<Chess::Game::GameManagerLink> link;
};

}  // namespace Kora
