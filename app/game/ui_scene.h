#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device_platform.h"
#include "runtime/input.h"
#include "runtime/scene.h"
#include "runtime/tween/tween_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/challenge/challenge_over_panel_view.h"
#include "ui/fades/fader.h"
#include "ui/game_screen/game_screen.h"
#include "ui/game_screen/typed_move_box.h"
#include "ui/menu_kit/menu_look.h"
#include "ui/network/network_checker.h"
#include "ui/network/no_internet_box.h"
#include "ui/rate_us/rating_request_navigator.h"
#include "ui/screens/screen_manager.h"
#include "ui/screens/screen_site.h"
#include "ui/screens_file/screens_file.h"
#include "ui/shop/advert_stand_in.h"
#include "ui/shop/currency_counter_text.h"
#include "ui/shop/shop_screen.h"

namespace Zelvar {

// What the screens are built on.
struct UiSceneServices {
  Runtime::Scene& scene;
  // The game scene's object; the no-internet panel lives under it.
  Runtime::SceneObject& root;
  Runtime::Input& input;
  Runtime::TweenManager& tweens;
  Platform::DevicePlatform& platform;
  Kora::AudioManager& audio;
  // The system's clipboard when there is a window, else the platform's own.
  Platform::Clipboard& clipboard;
  // Looped from the first time the home screen shows.
  std::string musicClip;
  Chess::Game::BoardSettingsPort& boardSettings;
};

// The screens of the game scene and what moves between them: the screen manager with every screen of
// the table of screens, the shared back button, the level fade, the connectivity check and its
// panel, the challenge's "played today" panel, the advert stand-in, the hint counters. Everything is
// built at once, before the managers, some of which are made on the screens; the managers are handed
// to the screens with Follow.
class UiScene {
 public:
  UiScene(UiSceneServices services, int groups);
  UiScene(const UiScene&) = delete;
  UiScene& operator=(const UiScene&) = delete;
  // Takes its canvases out of the scene; the managers they listen to are still alive then.
  ~UiScene();

  Kora::ScreenManager& Screens() const { return *screens_; }
  Kora::GameScreen& Game() const { return *gameScreen_; }
  // The controller's way to the screens: a rating request lands over the game screen.
  Chess::Game::ScreenNavigator& GameNavigator() const { return *ratingRequests_; }
  Chess::Game::LevelFader& LevelFade() const { return *fader_; }
  Chess::Game::LevelCompletionNetworkCheck& NetworkCheck() const { return *network_; }
  // Every hint counter on the screens, as the currency manager's one counter.
  Kora::CurrencyCounter& HintCounters() { return counters_; }
  Kora::FollowRewardView& FollowView() const { return *shop_; }
  Chess::Game::ChallengeOverPanel& ChallengePanel() const { return *playedToday_; }
  Chess::Game::Colour Background() const { return theme_.colours.background; }
  Kora::TypedMoveBox& TypedMove() const { return *typedMove_; }

  // What the screens and the panels act on: the game's ports, by the screens they serve.
  using Ports = Kora::ScreenPorts;
  // Once the managers exist, before the first frame.
  void Follow(Ports ports);

  // How far sideways the world (the board) is drawn, in world units: along with the game screen as
  // it slides; none while that screen is faded out.
  std::optional<float> BoardShift() const;

  // The desktop's shortcuts for the game screen's buttons apply: the game screen is current, no
  // page number is being typed and no panel is over it but its own promotion choice.
  bool GameKeysApply() const;
  // A move may be typed: the game screen is current and no panel is over it but the box of the
  // typed move.
  bool MoveTypingApplies() const;

 private:
  void BuildScreens(int groups);
  void CreateBackButton();
  void CreateLevelFade();

  UiSceneServices services_;
  const Kora::ScreensFile screensFile_;
  const Kora::MenuLook theme_;
  Runtime::SceneObject* screensObject_ = nullptr;
  Runtime::SceneObject* canvasObject_ = nullptr;
  Runtime::SceneObject* overlayObject_ = nullptr;
  Runtime::SceneObject* fadeObject_ = nullptr;
  Kora::ScreenManager* screens_ = nullptr;
  Kora::RatingRequestNavigator* ratingRequests_ = nullptr;
  // The screens the managers are made on.
  Kora::GameScreen* gameScreen_ = nullptr;
  Kora::ShopScreen* shop_ = nullptr;
  Kora::ChallengeOverPanelView* playedToday_ = nullptr;
  Kora::Fader* fader_ = nullptr;
  Chess::Game::NoInternetBox* noInternet_ = nullptr;
  std::unique_ptr<Chess::Game::NetworkChecker> network_;
  Kora::AdvertStandIn* adverts_ = nullptr;
  Kora::TypedMoveBox* typedMove_ = nullptr;
  Kora::CurrencyCounters counters_;
  // What the screens asked to be given once the managers exist, in the order asked.
  std::vector<std::function<void(const Ports&)>> follows_;
};

}  // namespace Zelvar
