/*
 * Puts text questions to AnswerPageQuestion about a fake game and checks the JSON that comes back.
 * Ask parses the reply, so a refusal too must be valid JSON: it is an object with an "error" key.
 * Places pass through OnCanvas, which flips the y axis because screen points count from the
 * bottom.
 */
#include "page_answers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "fake_script_target.h"

namespace Zelvar {
namespace {

using nlohmann::json;

// The fake's 100×200 screen as the canvas: a point's fractions of it, from the top-left corner.
Runtime::Vec2 OnCanvas(ScreenPoint point) { return {point.x / 100, (200 - point.y) / 200}; }

json Ask(const FakeGame& game, std::string_view question) {
  return json::parse(AnswerPageQuestion(game, OnCanvas, question));
}

TEST(PageAnswers, TellTheScreenTextsButtonsAndPlacesAsFractionsOfTheCanvas) {
  FakeGame game;
  game.computerFrames = 1;
  const json state = Ask(game, "state");
  EXPECT_EQ(state["screen"], "game");
  EXPECT_EQ(state["computer"], true);
  EXPECT_EQ(state["texts"], json({"Mate in 2", "InCorrect\nMove"}));
  EXPECT_EQ(state["buttons"], json({"Retry"}));
  EXPECT_EQ(Ask(game, "texts Message")["texts"], json({"InCorrect\nMove"}));

  // Worked back through OnCanvas, the button stands at (30, 40) on the fake's screen: 30 / 100 =
  // 0.3 and (200 - 40) / 200 = 0.8.
  EXPECT_EQ(Ask(game, "button Retry")["at"], json({0.3f, 0.8f}));
  // A button that is not there is an answer with a null place, not an error.
  EXPECT_TRUE(Ask(game, "button Next")["at"].is_null());
  // Square 28 (e4) of the fake lies at (28, 56).
  EXPECT_EQ(Ask(game, "square 28")["at"], json({0.28f, 0.72f}));
  EXPECT_EQ(Ask(game, "piece 28")["piece"], "P");
  EXPECT_EQ(Ask(game, "piece 0")["piece"], "-");
}

TEST(PageAnswers, RefuseWhatIsNoQuestion) {
  const FakeGame game;
  // Squares run from 0 to 63 and are given as numbers, so 64, -1 and "e4" are refused.
  for (const std::string_view question : {"", "status", "button", "square 64", "square -1", "piece e4", "texts"})
    EXPECT_TRUE(Ask(game, question).contains("error")) << question;
}

}  // namespace
}  // namespace Zelvar
