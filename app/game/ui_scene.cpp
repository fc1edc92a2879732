#include "ui_scene.h"

#include <algorithm>

#include "board_view/board_geometry.h"
#include "board_view/piece_images.h"
#include "runtime/canvas/button.h"
#include "runtime/canvas/canvas.h"
#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/digits_field.h"
#include "runtime/canvas/rect_transform.h"
#include "runtime/canvas/ui_object.h"
#include "ui/challenge/create_challenge_screen.h"
#include "ui/game_screen/create_game_screen.h"
#include "ui/graph/create_graph.h"
#include "ui/home/create_main_screen.h"
#include "ui/home/menu_look.h"
#include "ui/home/menu_widgets.h"
#include "ui/level_select/create_level_screen.h"
#include "ui/mate_select/create_mate_screen.h"
#include "ui/mode_select/create_color_select_screen.h"
#include "ui/network/create_no_internet_box.h"
#include "ui/network/network_look.h"
#include "ui/rate_us/create_rate_us_screen.h"
#include "ui/screens/screen_back_button.h"
#include "ui/settings/create_settings_screen.h"
#include "ui/shop/create_shop_screen.h"
#include "ui/widgets/screen_layout.h"

namespace Zelvar {
namespace {

// The promotion choice and the challenge's panel (5) come over the screens and the back button (0);
// the no-internet panel (10) covers both; the level fade (20) covers every screen and panel; an
// advert (100) shows over the fade.
constexpr int kOverlayOrder = 5;
constexpr int kLevelFadeOrder = 20;

}  // namespace

UiScene::UiScene(UiSceneServices services, int groups)
    : services_(services),
      screensFile_(Kora::LoadScreensFile()),
      theme_(Kora::LoadMenuLook(Kora::MenuAssetPath("menu_theme.json"))) {
  Runtime::Scene& scene = services_.scene;
  Runtime::TweenManager& tweens = services_.tweens;
  Platform::DesktopPlatform& platform = services_.platform;

  screensObject_ = &scene.CreateObject("ScreenManager");
  screens_ = &screensObject_->AddComponent<Kora::ScreenManager>(&services_.input);
  screensFile_.ApplyTo(*screens_);
  ratingRequests_ = &scene.CreateObject("RatingRequests", screensObject_).AddComponent<Kora::RatingRequestNavigator>(*screens_);

  Runtime::Ui::Canvas& canvas = Runtime::Ui::CreateCanvas(scene, "Canvas", &services_.input);
  canvasObject_ = &canvas.Object();
  Runtime::Ui::Canvas& overlay = Runtime::Ui::CreateCanvas(scene, "Overlays", &services_.input);
  overlay.sortingOrder = kOverlayOrder;
  overlayObject_ = &overlay.Object();
  const Chess::Game::PieceTheme pieces = Chess::Game::PieceThemeFromFolder();
  gameScreen_ = &Kora::CreateGameScreen(*canvasObject_, *overlayObject_, tweens, *screens_, pieces,
                                        Chess::Game::BoardGeometry::Reference());
  modes_ = &Kora::CreateColorSelectScreen(*canvasObject_, tweens, *screens_, pieces);
  home_ = &Kora::CreateMainScreen(*canvasObject_, tweens, {*screens_, *modes_, services_.audio, platform.adverts},
                                  services_.musicClip);
  Kora::SettingsScreen& settings = Kora::CreateSettingsScreen(*canvasObject_, tweens, services_.audio, platform.urlOpener);
  Kora::RateUsScreen& rateUs =
      Kora::CreateRateUsScreen(*canvasObject_, tweens, *screens_, platform.urlOpener, platform.preferences);
  shop_ = &Kora::CreateShopScreen(*canvasObject_, tweens, platform.adverts, platform.preferences);
  levels_ = &Kora::CreateLevelScreen(*canvasObject_, tweens, &services_.input, {*screens_, platform.adverts}, groups);
  for (Kora::Screen* screen : std::initializer_list<Kora::Screen*>{home_, levels_, gameScreen_, modes_, &settings,
                                                                   &rateUs, shop_}) {
    screensFile_.ApplyTo(*screen);
    screens_->screens.push_back(screen);
  }
  counters_.Add(*gameScreen_);
  counters_.Add(home_->Counter());
  counters_.Add(shop_->Counter());

  playedToday_ = &Kora::CreateChallengeOverPanel(*overlayObject_, tweens);

  const Chess::Game::NetworkLook networkLook = Chess::Game::LoadNetworkLook();
  noInternet_ = &Chess::Game::CreateNoInternetBox(scene, &services_.root, &services_.input, tweens,
                                                  platform.reachability, networkLook);
  network_ = std::make_unique<Chess::Game::NetworkChecker>(platform.reachability, platform.adverts, *screens_,
                                                           *noInternet_, networkLook.checkAboveLevelIndex);
  CreateLevelFade();
  adverts_ = &Kora::CreateAdvertStandIn(scene, &services_.input, platform.adverts);
  // Lowest first, as they are drawn: the topmost open one takes the back key.
  screens_->modalPanels = {gameScreen_, playedToday_, noInternet_, adverts_};
}

UiScene::~UiScene() {
  screens_->modalPanels.clear();
  Runtime::Scene& scene = services_.scene;
  scene.Destroy(adverts_->Object());
  scene.Destroy(*fadeObject_);
  scene.Destroy(*overlayObject_);
  scene.Destroy(*canvasObject_);
  scene.Destroy(*screensObject_);
}

void UiScene::Follow(Managers managers) {
  Chess::Game::GameManager& game = managers.game;
  Platform::Adverts& adverts = services_.platform.adverts;
  gameScreen_->Follow(game);
  home_->Follow(game, &managers.daily);
  modes_->Follow(game);
  shop_->Follow(managers.currency);
  network_->Follow(game);
  playedToday_->Follow(managers.daily, game);
  Kora::CreateGraphController(*gameScreen_->Parts().graphPanel, &managers.scores).Follow(game);
  // The group list is made on the controller; the level pages ask it which list it chose.
  Kora::MateScreen& mates =
      Kora::CreateMateScreen(*canvasObject_, services_.tweens, {game, *screens_, adverts, managers.analytics});
  Kora::ChallengeScreen& calendar =
      Kora::CreateChallengeScreen(*canvasObject_, services_.tweens, &services_.input, {*screens_, managers.daily, adverts});
  for (Kora::Screen* screen : std::initializer_list<Kora::Screen*>{&mates, &calendar}) {
    screensFile_.ApplyTo(*screen);
    screens_->screens.push_back(screen);
  }
  levels_->Follow(game, [&mates] { return mates.isBookMarkedMateSelected; });
  calendar.Follow(game);
  // Last on the canvas, so it is drawn over every screen.
  CreateBackButton();
}

bool UiScene::GameKeysApply() const {
  if (screens_->CurrentScreenId() != "game") return false;
  if (const Kora::ModalPanel* over = screens_->OpenModalPanel(); over && over != gameScreen_) return false;
  const auto fields = services_.scene.FindComponents<Runtime::Ui::DigitsField>();
  return std::none_of(fields.begin(), fields.end(), [](const Runtime::Ui::DigitsField* field) { return field->IsTyping(); });
}

std::optional<float> UiScene::BoardShift() const {
  if (!gameScreen_->Object().ActiveInHierarchy() || gameScreen_->group->Opacity() <= 0.0f) return std::nullopt;
  return gameScreen_->rectTransform->ScreenRect().x / services_.scene.MainCamera().PixelsPerUnit();
}

void UiScene::CreateBackButton() {
  // In the top-left corner of the title row, which every screen leaves free for it.
  Runtime::Ui::Button& button = Kora::Menu::RoundButton(*canvasObject_, "BackButton", theme_, "icons/back.svg", {0.0f, 0.0f},
                                                         {0.0f, 0.0f});
  const float size = theme_.layout.roundButtonSize;
  Kora::Widgets::Pin(button.Object(), {0.0f, 1.0f}, {theme_.layout.margin, -(theme_.layout.topRowCentre - size * 0.5f)},
                     {size, size});
  auto& back = button.Object().AddComponent<Kora::ScreenBackButton>(*screens_, services_.tweens);
  screensFile_.ApplyTo(back);
}

void UiScene::CreateLevelFade() {
  Runtime::Ui::Canvas& canvas = Runtime::Ui::CreateCanvas(services_.scene, "LevelFade", &services_.input);
  canvas.sortingOrder = kLevelFadeOrder;
  fadeObject_ = &canvas.Object();
  fadeObject_->AddComponent<Runtime::Ui::CanvasGroup>();
  // The cover catches the pointer: nothing is played through a fade.
  Kora::Widgets::Fill(Kora::Widgets::Filling(*fadeObject_, "Cover"), theme_.colours.background, 0.0f, true);
  fader_ = &fadeObject_->AddComponent<Kora::Fader>(services_.tweens);
  screensFile_.ApplyTo(*fader_);
}

}  // namespace Zelvar
