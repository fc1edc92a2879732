#include <gtest/gtest.h>

#include "no_internet_scene.h"
#include "ui/widgets/canvas_shot.h"

namespace Chess::Game {
namespace {

class NoInternetBoxShot : public NoInternetScene {
 protected:
  Kora::Testing::CanvasShot shot{scene};
};

TEST_F(NoInternetBoxShot, ThePanelOverAMateInTwoAtLevel27) {
  MoveOn(1, 26);
  Seconds(1.0f);
  ASSERT_TRUE(box.IsShown());
  const auto image = shot.Shoot(std::filesystem::path(ZELVAR_SHOTS_DIR) / "no_internet_box.png");
  // The card is the surface colour and the screen around it dimmed to well below the background.
  const Runtime::Ui::Rect card = box.Object().FindChild("Card")->GetComponent<Runtime::Ui::RectTransform>()->ScreenRect();
  const SDL_Color inside = Kora::Testing::CanvasShot::Pixel(image, card.x + 12.0f, card.Centre().y);
  EXPECT_NEAR(inside.r, 0x2A, 3);
  const SDL_Color corner = Kora::Testing::CanvasShot::Pixel(image, 4.0f, 4.0f);
  EXPECT_LT(corner.r, 0x14);
}

}  // namespace
}  // namespace Chess::Game
