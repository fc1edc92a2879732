#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "game_screen_fixture.h"
#include "puzzle/catalogue/catalogue_files.h"
#include "ui/support/canvas_shot.h"

namespace Kora {
namespace {

// The shipped catalogue and provenance on the game screen, drawn by the software renderer as a
// phone of 540×960 would show it; the shots stay in the build folder to be looked at.
class GameScreenShots : public GameScreenScene {
 protected:
  GameScreenShots()
      : GameScreenScene(Chess::Game::LoadLevelData(Platform::AssetsFolder()), LevelProvenance::Load(LevelProvenance::AssetPath())) {}

  using Surface = Testing::CanvasShot::Surface;

  Surface Shoot(const std::string& name) {
    return camera.Shoot(std::filesystem::path(ZELVAR_GAME_SCREEN_SHOTS_DIR) / (name + ".png"));
  }
  // Top-left origin, as the image shows it.
  static SDL_Color Pixel(const Surface& surface, int x, int y) { return Testing::CanvasShot::ImagePixel(surface, x, y); }
  int LevelWithIdentifier(int group, const std::string& identifier) const {
    const auto& levels = game->settings.levelData.mates.at(group).levels;
    for (size_t i = 0; i < levels.size(); ++i)
      if (levels[i].starts_with(identifier + ",")) return static_cast<int>(i);
    throw std::logic_error("no level " + identifier);
  }

  Testing::CanvasShot camera{scene};
};

TEST_F(GameScreenShots, AMateInTwoThenItsFailure) {
  StartPuzzle(1, 0);
  screen->SetText("3");
  Seconds(0.5f);
  Play("d3d4");
  Seconds(1.0f);
  const Surface playing = Shoot("game_screen_mate_in_2");
  EXPECT_EQ(Counter(), "1/2");

  Play("b2b3");
  Seconds(1.0f);
  ASSERT_TRUE(screen->levelFailed);
  const Surface failed = Shoot("game_screen_failed");
  // The message bar's border is drawn in the negative colour, across the middle of its left edge.
  const Runtime::Ui::Rect bar = screen->Parts().messagePanel->ScreenRect();
  const SDL_Color border = Pixel(failed, static_cast<int>(bar.x + 1), static_cast<int>(960 - bar.Centre().y));
  EXPECT_GT(border.r, 200);
  EXPECT_LT(border.g, 120);
}

// "Why?" after a wrong first move: the defender's answer on the board under the arrow, the line in
// the message bar.
TEST_F(GameScreenShots, WhyAWrongFirstMoveFails) {
  StartPuzzle(1, 0);
  screen->SetText("3");
  Seconds(0.5f);
  Play("b2b4");
  Seconds(1.0f);
  ASSERT_TRUE(screen->levelFailed);
  Tap(ButtonOn("MateAfterGameOver", "why"));
  for (int frame = 0; frame < 5000 && screen->Why().Awaited(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Frames(1);
  }
  ASSERT_FALSE(screen->Why().Awaited());
  Seconds(0.5f);
  ASSERT_TRUE(arrow->Shown()) << screen->Parts().messageText->text;
  const Surface why = Shoot("game_screen_why");
  // The shaft's middle is drawn in the arrow's green over the board.
  const Chess::Game::WorldPoint start = arrow->Shaft().start;
  const Chess::Game::WorldPoint end = arrow->Shaft().end;
  const Chess::Game::ScreenPoint middle = scene.MainCamera().WorldToScreenPoint({(start.x + end.x) / 2, (start.y + end.y) / 2, 0});
  const SDL_Color shaft = Pixel(why, static_cast<int>(middle.x), static_cast<int>(960 - middle.y));
  EXPECT_GT(shaft.g, shaft.r);
  EXPECT_GT(shaft.g, shaft.b);
  EXPECT_TRUE(screen->Parts().messageText->text.starts_with("After b4+, ")) << screen->Parts().messageText->text;
}

TEST_F(GameScreenShots, TheStarsOfASolvedMateInTwo) {
  StartPuzzle(1, 0);
  screen->SetText("3");
  Seconds(0.5f);
  Play("d3d4");
  Seconds(1.0f);
  Play("d2d3");
  ASSERT_TRUE(screen->levelCompleted);
  // The banner is in and its three stars have popped, before the next level comes at 1 s.
  Seconds(0.8f);
  const Surface solved = Shoot("game_screen_solved");
  const Runtime::Ui::Rect star = screen->Parts().starsContainer->Child(2).GetComponent<Runtime::Ui::RectTransform>()->ScreenRect();
  const SDL_Color gold = Pixel(solved, static_cast<int>(star.Centre().x), static_cast<int>(960 - star.Centre().y));
  EXPECT_GT(gold.r, 200);
  EXPECT_GT(gold.g, 150);
  EXPECT_LT(gold.b, 120);
}

// The rows of image pixels inside the rectangle that hold any ink, as runs of consecutive rows.
std::vector<std::pair<int, int>> InkedRows(const Testing::CanvasShot::Surface& surface, const Runtime::Ui::Rect& box) {
  std::vector<std::pair<int, int>> runs;
  const int top = static_cast<int>(960 - box.y - box.height);
  for (int row = top; row < top + static_cast<int>(box.height); ++row) {
    bool inked = false;
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width) && !inked; ++x)
      inked = Testing::CanvasShot::ImagePixel(surface, x, row).g > 0x60;
    if (!inked) continue;
    if (!runs.empty() && runs.back().second == row - 1) runs.back().second = row;
    else runs.push_back({row, row});
  }
  return runs;
}

// A caption too long for one line takes two at the caption size, not one shrunk line.
TEST_F(GameScreenShots, ALongCaptionTakesTwoLinesAtTheCaptionSize) {
  StartPuzzle(0, LevelWithIdentifier(0, "696380681"));
  Seconds(0.5f);
  const Runtime::Ui::Text& caption = *screen->Parts().provenanceText;
  ASSERT_EQ(caption.text, "Loyd, 1859 \u2014 Frank Leslie's Illustrated Newspaper, Frere's Problem Tournament");
  EXPECT_EQ(caption.size, screen->Look().type.caption);
  const Surface shot = Shoot("game_screen_long_caption");
  const std::vector<std::pair<int, int>> lines = InkedRows(shot, caption.Rect().ScreenRect());
  ASSERT_EQ(lines.size(), 2u) << "two lines of text";
  for (const auto& [first, last] : lines) EXPECT_GE(last - first + 1, 11) << "letters of the caption size";
}

// An author named by a web address shows the name at its end.
TEST_F(GameScreenShots, AnAuthorsAddressShowsAsTheirName) {
  StartPuzzle(1, LevelWithIdentifier(1, "576425897"));
  Seconds(0.5f);
  EXPECT_EQ(screen->Parts().provenanceText->text, "arex, 2017 \u2014 Lichess Practice: Double Check: Double Check Introduction");
  Shoot("game_screen_author_name");
}

TEST_F(GameScreenShots, ThePromotionChoiceOverTheBoard) {
  StartPuzzle(0, LevelWithIdentifier(0, "464499081"));
  screen->SetText("3");
  Seconds(0.5f);
  Play("d7c8q");
  Seconds(0.5f);
  ASSERT_TRUE(screen->PromotionOpen());
  const Surface open = Shoot("game_screen_promotion");
  // The first tile, the queen's, is a light tile in the dimmed screen.
  const Runtime::Ui::Rect tile = screen->Parts().P_Container->Child(0).GetComponent<Runtime::Ui::RectTransform>()->ScreenRect();
  const SDL_Color corner = Pixel(open, static_cast<int>(tile.x + 8), static_cast<int>(960 - tile.y - 8));
  EXPECT_GT(corner.r, 200);
}

}  // namespace
}  // namespace Kora
