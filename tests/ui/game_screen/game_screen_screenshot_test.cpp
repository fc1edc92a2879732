#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "game_screen_fixture.h"
#include "puzzle/catalogue/catalogue_files.h"
#include "runtime/canvas/sdl/sdl_ui_painter.h"
#include "runtime/sdl/display.h"
#include "runtime/sdl/fonts_folder.h"
#include "runtime/sdl/sdl_painter.h"
#include "runtime/sdl/sdl_session.h"
#include "runtime/sdl/texture_cache.h"

namespace Kora {
namespace {

constexpr Chess::Game::Colour background{0x1E / 255.0f, 0x22 / 255.0f, 0x2B / 255.0f, 1.0f};

// The shipped catalogue and provenance on the game screen, drawn by the software renderer as a
// phone of 540×960 would show it; the shots stay in the build folder to be looked at.
class GameScreenShots : public GameScreenScene {
 protected:
  GameScreenShots()
      : GameScreenScene(Chess::Game::LoadLevelData(Platform::AssetsFolder()), LevelProvenance::Load(LevelProvenance::AssetPath())) {}

  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

  Surface Shoot(const std::string& name) {
    display.BeginFrame(background);
    scene.Draw(painter);
    Runtime::Ui::DrawCanvases(scene, uiPainter);
    const std::filesystem::path file = std::filesystem::path(ZELVAR_GAME_SCREEN_SHOTS_DIR) / (name + ".png");
    display.SavePng(file);
    Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    EXPECT_NE(loaded, nullptr) << file;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  }
  // Top-left origin, as the image shows it.
  static SDL_Color Pixel(const Surface& surface, int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
  }
  int LevelWithIdentifier(int group, const std::string& identifier) const {
    const auto& levels = game->settings.levelData.mates.at(group).levels;
    for (size_t i = 0; i < levels.size(); ++i)
      if (levels[i].starts_with(identifier + ",")) return static_cast<int>(i);
    throw std::logic_error("no level " + identifier);
  }

  Runtime::SdlSession session{true};
  Runtime::Display display{{{540, 960}, true}};
  Runtime::TextureCache textures{display.Renderer(), Platform::AssetsFolder(), Runtime::FontsFolder()};
  Runtime::SdlPainter painter{display, textures, scene.MainCamera()};
  Runtime::Ui::SdlUiPainter uiPainter{display, textures, Runtime::FontsFolder()};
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
