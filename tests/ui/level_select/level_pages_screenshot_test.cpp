#include <gtest/gtest.h>

#include <filesystem>

#include "level_pages_scene.h"
#include "platform/core/assets_folder.h"
#include "ui/support/canvas_shot.h"

namespace Kora {
namespace {

// The level pages drawn by the software renderer as a phone of 540×960 would show them; the shots
// stay in the build folder to be looked at.
class LevelPagesShots : public LevelPagesScene {
 protected:
  using Surface = Testing::CanvasShot::Surface;

  Surface Shoot(const std::string& name) {
    return camera.Shoot(std::filesystem::path(ZELVAR_LEVEL_PAGES_SHOTS_DIR) / (name + ".png"));
  }
  // At a point of the canvas given from its top-left corner, as the image shows it.
  static SDL_Color Pixel(const Surface& surface, int x, int y) { return Testing::CanvasShot::ImagePixel(surface, x, y); }
  // The top-left corner of a button's rectangle, in image pixels.
  static std::pair<int, int> Corner(const LevelBtn& button) {
    const Runtime::Ui::Rect rect = button.Object().GetComponent<Runtime::Ui::RectTransform>()->ScreenRect();
    return {static_cast<int>(rect.x), static_cast<int>(960 - rect.y - rect.height)};
  }

  Testing::CanvasShot camera{scene};
};

TEST_F(LevelPagesShots, APageWithStarsLocksAndBookmarks) {
  auto& progress = controller->mateSaveData[1];
  progress.activeLevels = 27;
  const int stars[] = {3, 3, 2, 3, 1, 2, 3};
  for (int i = 0; i < 7; ++i) progress.levelsData[20 + i].stars = stars[i];
  for (const int level : {22, 25, 28}) {
    progress.levelsData[level].isBookMarked = true;
    progress.bookmarkedList.push_back(level);
  }
  Enter(1);
  Seconds(1.0f);
  ASSERT_EQ(CurrentPage(), 1);
  const Surface shot = Shoot("level_pages_group");
  // An open level's face is the surface colour; a locked one is darker.
  const auto [ox, oy] = Corner(ButtonOf(1, 20));
  const auto [lx, ly] = Corner(ButtonOf(1, 29));
  const SDL_Color open = Pixel(shot, ox + 20, oy + 54);
  const SDL_Color locked = Pixel(shot, lx + 20, ly + 54);
  EXPECT_GT(open.r + open.g + open.b, locked.r + locked.g + locked.b);
}

TEST_F(LevelPagesShots, TheBookmarkStripAndItsNoticeWhenEmpty) {
  auto& progress = controller->mateSaveData[0];
  progress.activeLevels = 40;
  for (const int level : {17, 4, 33, 8}) {
    progress.levelsData[level].isBookMarked = true;
    progress.levelsData[level].stars = level % 4;
    progress.bookmarkedList.push_back(level);
  }
  Enter(0, true);
  Seconds(0.5f);
  Shoot("level_pages_bookmarks");
  EXPECT_EQ(OnPage(0), (std::vector<int>{17, 4, 33, 8}));

  screens->Back();
  Seconds(0.5f);
  Enter(1, true);
  Seconds(0.5f);
  Shoot("level_pages_no_bookmarks");
  EXPECT_TRUE(levels->noBookmarkText->ActiveSelf());
}

// The screen slides in and out across the whole width; the page beside the current one (levels
// 21-40, laid out one view to the right) must never show outside the strip's view meanwhile.
TEST_F(LevelPagesShots, OnlyTheCurrentPageShowsWhileTheScreenSlides) {
  const auto view = [this] { return View().GetComponent<Runtime::Ui::RectTransform>()->ScreenRect(); };
  const auto frame = [this] { Frames(1); };
  const std::filesystem::path file = std::filesystem::path(ZELVAR_LEVEL_PAGES_SHOTS_DIR) / "level_pages_sliding.png";
  screens->show("mate_select");
  Seconds(0.5f);
  controller->currentSelectedMate = 0;
  controller->currentSelectedLevel = 0;
  screens->show("level_select");
  int checked = camera.CheckNothingRightOf(view, frame, 20, file);
  ASSERT_EQ(CurrentPage(), 0);
  screens->Back();
  checked += camera.CheckNothingRightOf(view, frame, 20, file);
  EXPECT_GT(checked, 4) << "the strip's view never stood partly on the screen";
}

}  // namespace
}  // namespace Kora
