#include <gtest/gtest.h>

#include <filesystem>

#include "puzzle/catalogue/catalogue_files.h"
#include "puzzle/scores/score_manager.h"
#include "ui/game_screen/game_screen_fixture.h"
#include "ui/graph/create_graph.h"
#include "ui/support/canvas_shot.h"

namespace Kora {
namespace {

using Chess::Game::ScoreManager;

// The shipped catalogue on the game screen with the real score manager and the graph in its panel:
// outcomes are scored by the game itself, and the graph follows.
class GraphShots : public GameScreenScene {
 protected:
  GraphShots() : GameScreenScene(Chess::Game::LoadLevelData(Platform::AssetsFolder())) {
    scores.OnEnable();
    graph = &CreateGraphController(*screen->Parts().graphPanel, &scores, look);
    graph->Follow(*game);
  }
  ~GraphShots() override { scores.OnDisable(); }

  void Solve(int level) {
    StartPuzzle(1, level);
    Seconds(0.5f);
    PlaySolution();
    ASSERT_TRUE(screen->levelCompleted);
  }
  void Fail(int level) {
    StartPuzzle(1, level);
    Seconds(0.5f);
    Chess::MoveGenerator generator;
    for (const Chess::Move move : generator.GenerateMoves(game->board))
      if (move.Value() != game->hintMovesList.front().Value()) {
        Human().Play(move);
        break;
      }
    Seconds(1.0f);
    ASSERT_TRUE(screen->levelFailed);
  }
  std::vector<std::string> Labels() const {
    std::vector<std::string> texts;
    const Runtime::SceneObject& area = graph->graphContainer->Object();
    for (int i = 0; i < area.ChildCount(); ++i)
      if (auto* text = area.Child(i).GetComponent<Runtime::Ui::Text>()) texts.push_back(text->text);
    return texts;
  }

  ScoreManager scores{saves, *game, *screen, fakes.daily, std::vector<ScoreManager::MateData>(6, ScoreManager::MateData{})};
  GraphLook look = LoadGraphLook();
  GraphController* graph = nullptr;
  Testing::CanvasShot shot{scene};
};

// A fresh player's histories hold only their seeds: the panel is there, with no dot in it.
TEST_F(GraphShots, AFreshPlayersGraphIsEmpty) {
  StartPuzzle(1, 0);
  Seconds(0.5f);
  ASSERT_EQ(scores.getListByMateIndex(1), (std::vector<std::int32_t>{0}));
  EXPECT_EQ(graph->graphContainer->Object().ChildCount(), 0);
  shot.Shoot(std::filesystem::path(ZELVAR_SHOTS_DIR) / "graph_fresh.png");
}

TEST_F(GraphShots, ThreeScoredMatesInTwo) {
  Solve(0);
  Fail(1);
  Solve(2);
  // The message bar says "Checkmate" over the graph until the next level starts.
  game->NextLevel();
  Seconds(1.0f);
  ASSERT_EQ(game->currentSelectedLevel, 3);
  // The authored first entry, a solved mate in 2 (3), a failure on the first move (0), a solve; the
  // chart shows the three played.
  EXPECT_EQ(scores.getListByMateIndex(1), (std::vector<std::int32_t>{0, 3, 0, 3}));
  EXPECT_EQ(Labels(), (std::vector<std::string>{"3", "0", "3"}));
  const auto surface = shot.Shoot(std::filesystem::path(ZELVAR_SHOTS_DIR) / "graph_after_three_scores.png");
  // The last dot, a rise, in the accent colour.
  const Runtime::SceneObject& area = graph->graphContainer->Object();
  const Runtime::Ui::Rect dot = area.Child(area.ChildCount() - 3).GetComponent<Runtime::Ui::RectTransform>()->ScreenRect();
  const SDL_Color colour = Testing::CanvasShot::Pixel(surface, dot.Centre().x, dot.Centre().y);
  EXPECT_LT(colour.r, 120);
  EXPECT_GT(colour.g, 150);
}

TEST_F(GraphShots, FollowsTheGroupOrTheChallengeThatIsPlayed) {
  scores.saveData[2].scores = {0, 4, 2};
  scores.saveData[scores.ChallengeDataIndex()].scores = {0, 7};
  StartPuzzle(2, 0);
  Frames(1);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"4", "2"}));
  game->setGame(Chess::Game::Game_ID::Daily_Challenge);
  Frames(1);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"7"}));
  // A free game keeps the last chart; the game screen hides its panel.
  game->setGame(Chess::Game::Game_ID::Normal_Play);
  Frames(1);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"7"}));
}

}  // namespace
}  // namespace Kora
