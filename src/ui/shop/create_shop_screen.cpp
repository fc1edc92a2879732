#include "ui/shop/create_shop_screen.h"

#include "ui/menu_kit/menu_widgets.h"
#include "ui/shop/hint_pill.h"

namespace Kora {
namespace {

using Runtime::SceneObject;

// The "+2" at the right end of a grant's button.
void RewardBadge(Runtime::Ui::Button& button, const MenuLook& look, std::string text, Chess::Game::Colour colour) {
  Menu::Label(Menu::Node(button.Object(), "Reward", {1.0f, 0.5f}, {-look.layout.margin, 0.0f}, {64.0f, 40.0f}),
              std::move(text), look.type.body, true, colour, Runtime::Alignment::Right);
}

}  // namespace

MenuLook LoadShopLook() { return LoadMenuLook(MenuAssetPath("shop.json")); }

ShopScreen& CreateShopScreen(SceneObject& canvasObject, Runtime::TweenManager& tweens, Platform::Adverts& adverts,
                             const Platform::PreferenceStore& preferences, const MenuLook& look) {
  const MenuLook::Layout& l = look.layout;
  const MenuLook::Colours& c = look.colours;
  SceneObject& screen = Menu::ScreenObject(canvasObject, "ShopScreen", look);
  Menu::TitleRow(screen, look.Text("title"), look);
  const float inner = screen.GetComponent<Runtime::Ui::RectTransform>()->Size().x - 2.0f * l.margin;

  const float balanceTop = look.Number("balanceTop", 120.0f);
  const float balanceHeight = look.Number("balanceHeight", 208.0f);
  SceneObject& balance = Menu::Card(screen, "Balance", look, balanceTop, balanceHeight);
  Menu::Picture(Menu::Node(balance, "Bulb", {0.5f, 1.0f}, {-56.0f, -32.0f}, {72.0f, 72.0f}), "icons/hint.svg", c.star);
  SceneObject& amount = Menu::Node(balance, "Amount", {0.5f, 1.0f}, {40.0f, -32.0f}, {120.0f, 72.0f});
  auto counter = std::make_unique<CurrencyCounterText>(
      Menu::Label(amount, "0", look.Number("amountSize", 64.0f), true, c.text, Runtime::Alignment::Left));
  Menu::Label(Menu::Node(balance, "Caption", {0.5f, 0.0f}, {0.0f, 40.0f}, {400.0f, 32.0f}), look.Text("balanceCaption"),
              look.type.body, false, c.secondaryText);

  float top = balanceTop + balanceHeight + 2.0f * l.spacing;
  Menu::Label(Menu::Node(screen, "MoreHints", {0.5f, 1.0f}, {0.0f, -top}, {inner, 32.0f}),
              look.Text("moreHints"), look.type.caption, true, c.secondaryText, Runtime::Alignment::Left);
  top += 32.0f + l.spacing;

  ShopScreen::Parts parts;
  parts.counter = std::move(counter);
  parts.watchAd = &Menu::WideButton(screen, "WatchAd", look, look.Text("watchAd"), top, {"icons/video.svg", true, false});
  RewardBadge(*parts.watchAd, look, look.Text("reward"), c.onAccent);
  top += l.buttonHeight + l.spacing;

  parts.follow = &Menu::WideButton(screen, "Follow", look, look.Text("follow"), top, {"icons/heart.svg", false, false});
  RewardBadge(*parts.follow, look, look.Text("reward"), c.accent);
  SceneObject& followed = Menu::Node(screen, "Followed", {0.5f, 1.0f}, {0.0f, -top}, {inner, l.buttonHeight});
  Menu::Fill(followed, c.surface, l.buttonRadius);
  Menu::Picture(Menu::Node(followed, "Icon", {0.0f, 0.5f}, {l.margin, 0.0f}, {l.iconSize, l.iconSize}), "icons/check.svg", c.accent);
  Menu::Label(Menu::Node(followed, "Label", {0.0f, 0.5f}, {l.margin + l.iconSize + l.spacing, 0.0f}, {380.0f, l.buttonHeight}),
              look.Text("followed"), look.type.body, false, c.text, Runtime::Alignment::Left);
  parts.followed = &followed;
  top += l.buttonHeight + 8.0f;
  parts.followOffer = &Menu::Node(screen, "FollowOffer", {0.5f, 1.0f}, {0.0f, -top}, {inner, 28.0f});
  Menu::Label(*parts.followOffer, look.Text("followDescription"), look.type.caption, false, c.secondaryText,
              Runtime::Alignment::Left);

  // Above the advert banner, which the shop shows along its bottom edge.
  Menu::Label(Menu::Node(screen, "Footnote", {0.5f, 0.0f}, {0.0f, l.margin + 40.0f}, {inner, 28.0f}),
              look.Text("footnote"), look.type.caption, false, c.secondaryText);
  return screen.AddComponent<ShopScreen>(tweens, adverts, preferences, std::move(parts));
}

Screen& BuildShopScreen(ScreenSite& site, const std::filesystem::path& look) {
  ShopScreen& screen = CreateShopScreen(site.canvas, site.tweens, site.adverts, site.preferences, LoadMenuLook(look));
  site.addCounter(screen.Counter());
  site.onFollow([&screen](const ScreenPorts& with) { screen.Follow(with.shop); });
  return screen;
}

}  // namespace Kora
