#include <gtest/gtest.h>

#include "mate_screen_scene.h"
#include "ui/support/canvas_shot.h"

namespace Kora {
namespace {

class MateScreenShot : public MateScreenScene {
 protected:
  MateScreenShot() : MateScreenScene(true) {}
  Testing::CanvasShot shot{scene};
};

TEST_F(MateScreenShot, TheGroupList) {
  game->mateSaveData[0].activeLevels = 351;
  game->mateSaveData[1].activeLevels = 13;
  ShowList();
  const auto image = shot.Shoot(std::filesystem::path(ZELVAR_SHOTS_DIR) / "mate_select.png");
  // The play button of the first card is the accent colour, left of its icon.
  const Runtime::Ui::Rect play = Part(0, "Play").GetComponent<Runtime::Ui::RectTransform>()->ScreenRect();
  const SDL_Color accent = Testing::CanvasShot::Pixel(image, play.x + 8.0f, play.Centre().y);
  EXPECT_NEAR(accent.g, 0xB3, 4);
  EXPECT_NEAR(accent.r, 0x58, 4);
}

}  // namespace
}  // namespace Kora
