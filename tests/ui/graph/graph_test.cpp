/*
 * Charts made-up score histories and checks what the graph draws by reading back the scene objects
 * it leaves. Chart writes a history, seed first, into the source the controller points at and asks
 * for group 0; the readers then look up dots, labels and connections by object name in the graph's
 * container. Results are read straight after show, with no frame stepped, so drawing and clearing
 * have to be complete when it returns. The controller's two static helpers are tested on plain
 * vectors, without a scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/canvas/image.h"
#include "runtime/canvas/text.h"
#include "runtime/canvas/ui_object.h"
#include "ui/graph/create_graph.h"
#include "view/score_history.h"

namespace Kora {
namespace {

// Two groups' histories and the challenge's, as a first run leaves them: each holds its seed, 0.
struct Histories final : Chess::Game::ScoreHistory {
  struct MateData {
    std::vector<std::int32_t> scores{0};
  };
  int HistoryCount() const override { return static_cast<int>(saveData.size()); }
  // The reference points into saveData, so replacing a group's scores changes what the next call
  // returns. An index outside 0 to 2 throws std::out_of_range.
  const std::vector<std::int32_t>& getListByMateIndex(int mateIndex) const override {
    return saveData.at(mateIndex).scores;
  }
  int ChallengeDataIndex() const override { return HistoryCount() - 1; }

  std::vector<MateData> saveData = std::vector<MateData>(3);
};

// The graph in a graph panel of the game screen's size, charting histories of two groups and the
// challenge.
class Graph : public ::testing::Test {
 protected:
  Graph() {
    canvas = &Runtime::Ui::CreateCanvas(scene, "Canvas", nullptr);
    Runtime::Ui::RectTransform& panel = Runtime::Ui::CreateUiObject(scene, "GraphPanel", canvas->Object());
    panel.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {492.0f, 84.0f});
    look = LoadGraphLook();
    graph = &CreateGraphController(panel, &scores, look);
  }

  // A history of these played scores after the seed of its first run.
  void Chart(std::vector<int> played, int seed = 0) {
    // Chart({0, 3, 1}) stores 0, 0, 3, 1, and Chart({}) stores the seed alone.
    played.insert(played.begin(), seed);
    scores.saveData[0].scores = std::move(played);
    graph->show(0);
  }
  // Looks at direct children only and keeps their order, which lets a test match the first dot to
  // the first score; an object nested deeper would not be found.
  std::vector<Runtime::SceneObject*> Named(const std::string& name) const {
    std::vector<Runtime::SceneObject*> found;
    const Runtime::SceneObject& area = graph->graphContainer->Object();
    for (int i = 0; i < area.ChildCount(); ++i)
      if (area.Child(i).Name() == name) found.push_back(&area.Child(i));
    return found;
  }
  std::vector<std::string> Labels() const {
    std::vector<std::string> texts;
    for (const Runtime::SceneObject* label : Named("ScoreTxt")) texts.push_back(label->GetComponent<Runtime::Ui::Text>()->text);
    return texts;
  }
  std::vector<Chess::Game::Colour> DotColours() const {
    std::vector<Chess::Game::Colour> colours;
    for (const Runtime::SceneObject* dot : Named("dot")) colours.push_back(dot->GetComponent<Runtime::Ui::Image>()->colour);
    return colours;
  }
  std::vector<float> DotHeights() const {
    std::vector<float> heights;
    for (const Runtime::SceneObject* dot : Named("dot"))
      heights.push_back(dot->GetComponent<Runtime::Ui::RectTransform>()->AnchoredPosition().y);
    return heights;
  }
  float Height() const { return graph->graphContainer->Size().y; }

  // Declared before the scene, so it is destroyed after it: the graph living in the scene was
  // given a pointer to these scores.
  Histories scores;
  Runtime::Scene scene{{540, 960}};
  Runtime::Ui::Canvas* canvas = nullptr;
  GraphLook look;
  GraphController* graph = nullptr;
};

TEST(GraphData, TheLastEntriesAndTheShiftToOne) {
  EXPECT_EQ(GraphController::getLastElements({1, 2, 3}, 8), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(GraphController::getLastElements({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 8),
            (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12}));
  std::vector<int> values{0, 3, 1};
  // The return value is what was subtracted, the minimum less one, so adding it back gives the
  // stored score: here 0 - 1 = -1 turns 0, 3, 1 into 1, 4, 2, and below 5 - 1 = 4 turns 7, 5, 9
  // into 3, 1, 5.
  EXPECT_EQ(GraphController::normalizeListValue(values), -1);
  EXPECT_EQ(values, (std::vector<int>{1, 4, 2}));
  std::vector<int> raised{7, 5, 9};
  EXPECT_EQ(GraphController::normalizeListValue(raised), 4);
  EXPECT_EQ(raised, (std::vector<int>{3, 1, 5}));
}

TEST_F(Graph, ARiseAndAFallAreColouredAndLabelledWithTheStoredScores) {
  Chart({0, 3, 1});
  // The labels must not show the shifted values: the first dot is placed by the value 1 but reads
  // 0.
  EXPECT_EQ(Labels(), (std::vector<std::string>{"0", "3", "1"}));
  // 0 is below 3: lower; 3 is not below 0: greater; 1 is below 3: lower.
  EXPECT_EQ(DotColours(), (std::vector{look.lowerScoreColor, look.greaterScoreColor, look.lowerScoreColor}));
  // Normalised to 1, 4, 2 of a top of 4.
  const std::vector<float> heights = DotHeights();
  ASSERT_EQ(heights.size(), 3u);
  EXPECT_FLOAT_EQ(heights[0], Height() / 4.0f);
  EXPECT_FLOAT_EQ(heights[1], Height());
  EXPECT_FLOAT_EQ(heights[2], Height() / 2.0f);
  EXPECT_EQ(Named("dotConnection").size(), 2u);
}

TEST_F(Graph, AConnectionJoinsTwoDotsFromEdgeToEdge) {
  Chart({0, 3});
  const auto dots = Named("dot");
  const auto line = Named("dotConnection");
  ASSERT_EQ(dots.size(), 2u);
  ASSERT_EQ(line.size(), 1u);
  const Runtime::Vec2 a = dots[0]->GetComponent<Runtime::Ui::RectTransform>()->AnchoredPosition();
  const Runtime::Vec2 b = dots[1]->GetComponent<Runtime::Ui::RectTransform>()->AnchoredPosition();
  const auto* rect = line[0]->GetComponent<Runtime::Ui::RectTransform>();
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, (a.x + b.x) / 2.0f);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, (a.y + b.y) / 2.0f);
  // The line spans the gap between the dots' rims, stopping half a dotSize short of the centre at
  // each end.
  EXPECT_NEAR(rect->SizeDelta().x, std::hypot(b.x - a.x, b.y - a.y) - graph->dotSize, 1e-3);
  // Rotation is in degrees while atan2 gives radians, hence the conversion.
  EXPECT_NEAR(rect->Rotation(), std::atan2(b.y - a.y, b.x - a.x) * 180.0 / 3.14159265358979, 1e-3);
  EXPECT_GT(rect->Rotation(), 0.0f);
}

TEST_F(Graph, OneEntryIsOneDotAtTheTopInTheRisingColour) {
  Chart({5});
  EXPECT_EQ(Labels(), (std::vector<std::string>{"5"}));
  EXPECT_EQ(DotColours(), (std::vector{look.greaterScoreColor}));
  // A lone 5 is shifted to 1 and is its own top, so it stands at 1/1 of the height.
  EXPECT_EQ(DotHeights(), (std::vector{Height()}));
  EXPECT_TRUE(Named("dotConnection").empty());
}

TEST_F(Graph, TwelveEntriesShowTheLastEight) {
  Chart({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  EXPECT_EQ(Labels(), (std::vector<std::string>{"5", "6", "7", "8", "9", "10", "11", "12"}));
  EXPECT_EQ(Named("dotConnection").size(), 7u);
  // The eight dots take the first eight of nine steps across.
  const float step = graph->graphContainer->Size().x / 9.0f;
  EXPECT_FLOAT_EQ(Named("dot").back()->GetComponent<Runtime::Ui::RectTransform>()->AnchoredPosition().x, 8 * step);
}

TEST_F(Graph, DrawingAgainLeavesOnlyTheNewChartAndAnEmptyHistoryDrawsNothing) {
  Chart({0, 3, 1});
  Chart({2, 4});
  EXPECT_EQ(Labels(), (std::vector<std::string>{"2", "4"}));
  // Two dots, two labels and one connection. The first chart left 3 + 3 + 2 = 8 children, so
  // without clearing there would be 13.
  EXPECT_EQ(graph->graphContainer->Object().ChildCount(), 2 + 2 + 1);
  Chart({});
  EXPECT_EQ(graph->graphContainer->Object().ChildCount(), 0);
}

// The seed is where a history starts, not a score: a fresh player's chart is empty, a first play
// is one dot, and a seed of another value changes nothing drawn.
TEST_F(Graph, TheSeedOfAHistoryIsNeverPlotted) {
  scores.saveData[0].scores = {0};
  graph->show(0);
  EXPECT_EQ(graph->graphContainer->Object().ChildCount(), 0) << "nothing before any play";
  EXPECT_TRUE(graph->emptyNotice->ActiveSelf()) << "but a line saying what will show";
  Chart({3}, 7);
  EXPECT_FALSE(graph->emptyNotice->ActiveSelf());
  EXPECT_EQ(Labels(), (std::vector<std::string>{"3"}));
  EXPECT_EQ(DotHeights(), (std::vector{Height()}));
  // Nine entries are stored, the 9 and then the eight plays. Cutting to eight and then dropping
  // the first would lose the 1, so a full window has to keep all eight plays.
  Chart({1, 2, 3, 4, 5, 6, 7, 8}, 9);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
}

}  // namespace
}  // namespace Kora
