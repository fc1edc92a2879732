#include <filesystem>

#include "menu_scene.h"
#include "ui/support/canvas_shot.h"

namespace Kora {
namespace {

// Each menu screen as a phone of 540×960 shows it, drawn by the software renderer; the shots stay in
// the build folder to be looked at.
class MenuShots : public MenuScene {
 protected:
  using Surface = Testing::CanvasShot::Surface;

  Surface Shoot(const std::string& name) {
    return camera.Shoot(std::filesystem::path(ZELVAR_MENU_SHOTS_DIR) / (name + ".png"));
  }
  static SDL_Color Pixel(const Surface& surface, float x, float y) { return Testing::CanvasShot::Pixel(surface, x, y); }
  static Runtime::Ui::Rect RectOf(const Runtime::SceneObject& object) {
    return object.GetComponent<Runtime::Ui::RectTransform>()->ScreenRect();
  }
  void Show(const std::string& id) {
    screens->show(id);
    Seconds(1.0f);
  }

  Testing::CanvasShot camera{scene};
};

TEST_F(MenuShots, Home) {
  Seconds(1.0f);
  const Surface shot = Shoot("menu_home");
  // The primary button is filled with the accent colour, away from its icon and label.
  const Runtime::Ui::Rect daily = RectOf(Child(*home, "DailyChallenge"));
  const SDL_Color fill = Pixel(shot, daily.x + daily.width - 80.0f, daily.Centre().y + 20.0f);
  EXPECT_EQ(fill.g, 0xB3);
}

TEST_F(MenuShots, SideChoice) {
  Show("color_select");
  Shoot("menu_color_select");
}

TEST_F(MenuShots, Settings) {
  music.SetVolume(0.6f);
  effects.SetVolume(0.8f);
  Show("settings");
  const Surface shot = Shoot("menu_settings");
  // The music slider's fill ends at 60% of its track.
  const Runtime::Ui::Rect slider = settings->volumeSlider->Object().GetComponent<Runtime::Ui::RectTransform>()->ScreenRect();
  EXPECT_EQ(Pixel(shot, slider.x + slider.width * 0.3f, slider.Centre().y).g, 0xB3);
  EXPECT_NE(Pixel(shot, slider.x + slider.width * 0.8f, slider.Centre().y).g, 0xB3);
}

TEST_F(MenuShots, RatingRequest) {
  Show("rate_us");
  Shoot("menu_rate_us");
}

TEST_F(MenuShots, ShopAndItsAdvert) {
  Show("shop");
  Shoot("menu_shop");
  Tap(Child(*shop, "WatchAd"));
  Seconds(0.5f);
  Shoot("menu_advert");
  Seconds(2.0f);
  preferences.SetInt("Followed on insta", 1);
  screens->Back();
  Seconds(0.6f);
  Show("shop");
  Shoot("menu_shop_followed");
}

}  // namespace
}  // namespace Kora
