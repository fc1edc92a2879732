#include <gtest/gtest.h>

#include "no_internet_scene.h"
#include "ui/support/canvas_shot.h"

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
  // The card is the surface colour, and the game around it is still seen, dimmed: the light corner
  // square of the board at about 30% of its colour (#EEEED2).
  const Runtime::Ui::Rect card = box.Object().FindChild("Card")->GetComponent<Runtime::Ui::RectTransform>()->ScreenRect();
  const SDL_Color inside = Kora::Testing::CanvasShot::Pixel(image, card.x + 12.0f, card.Centre().y);
  EXPECT_NEAR(inside.r, 0x2A, 3);
  const ScreenPoint a8 = scene.MainCamera().WorldToScreenPoint(board->PositionFromCoord(Coord(0, 7), 0.0f));
  const SDL_Color corner = Kora::Testing::CanvasShot::Pixel(image, a8.x, a8.y);
  EXPECT_NEAR(corner.r, 0xEE * 0.3, 12);
}

}  // namespace
}  // namespace Chess::Game
