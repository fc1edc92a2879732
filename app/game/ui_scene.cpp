#include "ui_scene.h"

#include <algorithm>

#include "platform/core/assets_folder.h"
#include "runtime/canvas/button.h"
#include "runtime/canvas/canvas.h"
#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/digits_field.h"
#include "runtime/canvas/rect_transform.h"
#include "runtime/canvas/ui_object.h"
#include "ui/challenge/create_challenge_screen.h"
#include "ui/menu_kit/menu_widgets.h"
#include "ui/network/create_no_internet_box.h"
#include "ui/network/network_look.h"
#include "ui/screen_table.h"
#include "ui/screens/screen_back_button.h"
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
  Platform::DevicePlatform& platform = services_.platform;

  screensObject_ = &scene.CreateObject("ScreenManager");
  screens_ = &screensObject_->AddComponent<Kora::ScreenManager>(&services_.input);
  screensFile_.ApplyTo(*screens_);
  ratingRequests_ = &scene.CreateObject("RatingRequests", screensObject_).AddComponent<Kora::RatingRequestNavigator>(*screens_);

  canvasObject_ = &Runtime::Ui::CreateCanvas(scene, "Canvas", &services_.input).Object();
  Runtime::Ui::Canvas& overlay = Runtime::Ui::CreateCanvas(scene, "Overlays", &services_.input);
  overlay.sortingOrder = kOverlayOrder;
  overlayObject_ = &overlay.Object();
  BuildScreens(groups);
  // Last on the canvas, so it is drawn over every screen.
  CreateBackButton();

  typedMove_ = &Kora::CreateTypedMoveBox(*overlayObject_, services_.boardSettings);
  playedToday_ = &Kora::CreateChallengeOverPanel(*overlayObject_, tweens);
  const Chess::Game::NetworkLook networkLook = Chess::Game::LoadNetworkLook();
  noInternet_ = &Chess::Game::CreateNoInternetBox(scene, &services_.root, &services_.input, tweens,
                                                  platform.reachability, networkLook);
  network_ = std::make_unique<Chess::Game::NetworkChecker>(platform.reachability, platform.adverts, *screens_,
                                                           *noInternet_, networkLook.checkAboveLevelIndex);
  CreateLevelFade();
  adverts_ = &Kora::CreateAdvertStandIn(scene, &services_.input, platform.adverts);
  // Over the screens' own (the game screen's promotion choice), lowest first, as they are drawn: the
  // topmost open one takes the back key.
  for (Kora::ModalPanel* panel : std::initializer_list<Kora::ModalPanel*>{typedMove_, playedToday_, noInternet_, adverts_})
    screens_->modalPanels.push_back(panel);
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

// Every row of the table of screens, each listed by the screen manager before its first frame with
// the id and the motion of its row.
void UiScene::BuildScreens(int groups) {
  Platform::DevicePlatform& platform = services_.platform;
  Kora::ScreenSite site{*canvasObject_,
                        *overlayObject_,
                        services_.tweens,
                        &services_.input,
                        *screens_,
                        services_.audio,
                        platform.adverts,
                        platform.urlOpener,
                        platform.preferences,
                        services_.clipboard,
                        services_.musicClip,
                        groups,
                        [this](Kora::CurrencyCounter& counter) { counters_.Add(counter); },
                        [this](std::function<void(const Ports&)> follow) { follows_.push_back(std::move(follow)); },
                        services_.boardSettings};
  const std::filesystem::path looks = Platform::AssetsFolder() / "ui";
  for (const Kora::ScreenRow& row : Kora::ScreenTable()) {
    Kora::Screen& screen = row.build(site, looks / row.look);
    screen.screenId = row.id;
    screensFile_.ApplyTo(screen);
    screens_->screens.push_back(&screen);
  }
  // The managers are made on these two.
  gameScreen_ = &site.Built<Kora::GameScreen>("game");
  shop_ = &site.Built<Kora::ShopScreen>("shop");
}

void UiScene::Follow(Ports ports) {
  for (const auto& follow : follows_) follow(ports);
  network_->Follow(ports.controls);
  playedToday_->Follow(ports.calendar, ports.choice);
}

bool UiScene::GameKeysApply() const {
  if (screens_->CurrentScreenId() != "game") return false;
  if (const Kora::ModalPanel* over = screens_->OpenModalPanel(); over && over != gameScreen_) return false;
  const auto fields = services_.scene.FindComponents<Runtime::Ui::DigitsField>();
  return std::none_of(fields.begin(), fields.end(), [](const Runtime::Ui::DigitsField* field) { return field->IsTyping(); });
}

bool UiScene::MoveTypingApplies() const {
  if (screens_->CurrentScreenId() != "game") return false;
  const Kora::ModalPanel* over = screens_->OpenModalPanel();
  return !over || over == typedMove_;
}

// Gives the sideways move that keeps the board with its screen, in world units, or nothing when
// the screen is inactive or fully faded and the board has no place to be.
std::optional<float> UiScene::BoardShift() const {
  if (!gameScreen_->Object().ActiveInHierarchy() || gameScreen_->group->Opacity() <= 0.0f) return std::nullopt;
  // Pixels over pixels per unit: a left edge at 480 with 120 pixels per unit shifts the board by
  // 4.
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

// Uses theme_ for the cover's colour and screensFile_ for the fader, so both must be loaded first;
// the constructor's initialiser list does that.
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
