/*
 * Shows the state of the desktop advert service on a canvas of its own and passes the player's
 * closing back to it. Update calls Show each frame, which reads the service afresh and switches
 * the panel, the countdown and the banner accordingly, so no copy of the advert's state is kept
 * here. The close button and the back key both end in Close.
 */
#include "ui/shop/advert_stand_in.h"

#include <cmath>

#include "runtime/canvas/ui_object.h"
#include "ui/menu_kit/menu_widgets.h"
#include "ui/screens/group_switch.h"
#include "ui/widgets/screen_layout.h"

namespace Kora {
namespace {

// "{0}" in the text becomes the value.
std::string WithValue(std::string text, int value) {
  // Replaces the first "{0}" and its three characters: "{0} s" with 5 gives "5 s". A text without
  // the mark comes back unchanged.
  const auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
  return text;
}

}  // namespace

// The two texts are copied, so `look` need not outlive the constructor, while `adverts` must
// outlive the component. The parts are used at once and have to be filled in.
AdvertStandIn::AdvertStandIn(Platform::DesktopAdverts& adverts, const MenuLook& look, Parts parts)
    : adverts_(adverts),
      rewardedText_(look.Text("rewardedCountdown")),
      interstitialText_(look.Text("interstitial")),
      parts_(parts) {
  // The close button is a child of this object and goes with it.
  parts_.close->onClick.Add([this] { Close(); });
  // Sets the panel and the banner right away, so they do not stand as built until the first
  // Update.
  Show();
}

void AdvertStandIn::Update() { Show(); }

// Ends the advert that the service says is up, the rewarded one first if both are. Show follows at
// once so that the panel does not wait for the next frame.
void AdvertStandIn::Close() {
  if (adverts_.IsRewardedShowing())
    adverts_.CloseRewarded();
  else
    adverts_.CloseInterstitial();
  Show();
}

void AdvertStandIn::Show() {
  const bool rewarded = adverts_.IsRewardedShowing();
  SetGroupActive(*parts_.panel, rewarded || adverts_.IsInterstitialShowing());
  // Rounded up, so the player sees whole seconds still to run: 4.2 shows 5 and 0.1 shows 1, and 0
  // appears when no time is left.
  parts_.countdown->text =
      rewarded ? WithValue(rewardedText_, static_cast<int>(std::ceil(adverts_.RewardedSecondsLeft()))) : interstitialText_;
  parts_.banner->SetActive(adverts_.IsBannerVisible());
}

MenuLook LoadAdvertLook() { return LoadMenuLook(MenuAssetPath("adverts.json")); }

AdvertStandIn& CreateAdvertStandIn(Runtime::Scene& scene, const Chess::Game::PointerInput* input,
                                   Platform::DesktopAdverts& adverts, const MenuLook& look, int sortingOrder) {
  const MenuLook::Layout& l = look.layout;
  const MenuLook::Colours& c = look.colours;
  Runtime::Ui::Canvas& canvas = Runtime::Ui::CreateCanvas(scene, "AdvertCanvas", input);
  canvas.sortingOrder = sortingOrder;
  Runtime::SceneObject& root = canvas.Object();

  AdvertStandIn::Parts parts;
  // Along the safe rectangle's bottom edge, across its whole width.
  Runtime::SceneObject& banner = Menu::Node(root, "Banner", {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  const float bannerHeight = look.Number("bannerHeight", 56.0f);
  // The banner is created without a size and gets its place here from the safe rectangle; its
  // height is fixed while its width follows the shape.
  Widgets::FollowShape(banner, [&banner, bannerHeight](const Widgets::CanvasShape& shape) {
    Widgets::PlaceRect(banner, {shape.safe.x, shape.safe.y, shape.safe.width, bannerHeight});
  });
  Menu::Fill(banner, c.raised, 0.0f, true);
  Menu::Label(Menu::Filling(banner, "Label"), look.Text("banner"), look.type.caption, true, c.secondaryText);
  parts.banner = &banner;

  Runtime::SceneObject& panel = Menu::Filling(root, "Panel");
  parts.panel = &panel.AddComponent<Runtime::Ui::CanvasGroup>();
  // The dim is opaque black under a translucent group of its own, as the pop-ups dim.
  Runtime::SceneObject& dim = Menu::Filling(panel, "Dim");
  Menu::Fill(dim, {0.0f, 0.0f, 0.0f, 1.0f}, 0.0f, true);
  // The look's dim colour gives just its alpha, as the group's opacity over the black fill.
  dim.AddComponent<Runtime::Ui::CanvasGroup>().SetOpacity(c.dim.a);
  const float cardWidth = l.maxContentWidth;
  const Runtime::Vec2 cardSize{cardWidth, look.Number("cardHeight", 360.0f)};
  Runtime::SceneObject& card = Menu::Node(panel, "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, cardSize);
  Widgets::Pin(card, {0.5f, 0.5f}, {0.0f, 0.0f}, cardSize);
  Menu::Fill(card, c.surface, l.cardRadius).shadow = Runtime::Ui::Shadow{};
  Menu::Label(Menu::Node(card, "Caption", {0.5f, 1.0f}, {0.0f, -l.margin}, {cardWidth - 2.0f * l.margin, 28.0f}),
              look.Text("caption"), look.type.caption, true, c.secondaryText);
  Menu::Picture(Menu::Node(card, "Icon", {0.5f, 0.5f}, {0.0f, 24.0f}, {96.0f, 96.0f}), "icons/video.svg", c.secondaryText);
  Runtime::SceneObject& countdown = Menu::Node(card, "Countdown", {0.5f, 0.0f}, {0.0f, l.margin + 16.0f},
                                               {cardWidth - 2.0f * l.margin, 40.0f});
  // Left empty because the component's constructor writes the text through Show.
  parts.countdown = &Menu::Label(countdown, "", look.type.body, true, c.text);
  parts.close = &Menu::RoundButton(card, "Close", look, "icons/close.svg", {1.0f, 1.0f}, {-12.0f, -12.0f});
  // The component sits on the canvas's root and not on the panel or the banner: Show switches
  // those two, and Update must go on running to bring them back.
  return root.AddComponent<AdvertStandIn>(adverts, look, parts);
}

}  // namespace Kora
