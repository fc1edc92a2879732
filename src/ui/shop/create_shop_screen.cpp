/*
 * Builds the shop screen: a card with the hint balance, the offers that give more hints, and a
 * footnote. The pieces that change later go into the parts of a ShopScreen component, while the
 * rest is drawn once from the look. Objects in the offers column are stacked by a running `top`,
 * and a shape callback then places the two columns under one another or side by side.
 * BuildShopScreen also registers the balance counter and the step that hands over the shop port.
 */
#include "ui/shop/create_shop_screen.h"

#include <algorithm>

#include "ui/menu_kit/menu_widgets.h"
#include "ui/shop/hint_pill.h"
#include "ui/widgets/screen_layout.h"

namespace Kora {
namespace {

using Runtime::SceneObject;

// The "+2" at the right end of a grant's button.
void RewardBadge(Runtime::Ui::Button& button, const MenuLook& look, std::string text, Chess::Game::Colour colour) {
  // The text ends one margin in from the button's right edge. The caller passes the colour, as the
  // badge must be readable both on the accent-filled button and on the plain one.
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

  // The balance card, then the ways to more hints under it standing; lying, the two side by side.
  SceneObject& balanceColumn = Menu::Node(screen, "BalanceColumn", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  SceneObject& offersColumn = Menu::Node(screen, "OffersColumn", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  const float balanceTop = look.Number("balanceTop", 120.0f);
  const float balanceHeight = look.Number("balanceHeight", 208.0f);
  SceneObject& balance = Menu::Card(balanceColumn, "Balance", look, balanceTop, balanceHeight);
  Menu::Picture(Menu::Node(balance, "Bulb", {0.5f, 1.0f}, {-56.0f, -32.0f}, {72.0f, 72.0f}), "icons/hint.svg", c.star);
  // As tall as its lines are drawn, level with the bulb.
  const float amountSize = look.Number("amountSize", 64.0f);
  // Centred on the bulb's middle: the bulb starts 32 below the card's top and is 72 high, so its
  // middle is 32 + 36 = 68 down. At the fallback size of 64 the box is 80 high.
  SceneObject& amount = Menu::Node(balance, "Amount", {0.5f, 1.0f}, {0.5f, 0.5f}, {40.0f, -32.0f - 36.0f},
                                   {120.0f, amountSize * 1.25f});
  // The counter wraps the label, whose "0" is just a first text. Its ownership passes through the
  // parts to the screen.
  auto counter = std::make_unique<CurrencyCounterText>(
      Menu::Label(amount, "0", amountSize, true, c.text, Runtime::Alignment::Left));
  Menu::Label(Menu::Node(balance, "Caption", {0.5f, 0.0f}, {0.0f, 40.0f}, {400.0f, 32.0f}), look.Text("balanceCaption"),
              look.type.body, false, c.secondaryText);

  // Distance from the column's top to the next item; each item adds its own height and the gap
  // below it, so their order here is their order on screen.
  float top = 0.0f;
  Menu::Label(Menu::Across(offersColumn, "MoreHints", l.margin, top, 32.0f), look.Text("moreHints"), look.type.caption,
              true, c.secondaryText, Runtime::Alignment::Left);
  top += 32.0f + l.spacing;

  ShopScreen::Parts parts;
  parts.counter = std::move(counter);
  parts.watchAd = &Menu::WideButton(offersColumn, "WatchAd", look, look.Text("watchAd"), top, {"icons/video.svg", true, false});
  RewardBadge(*parts.watchAd, look, look.Text("reward"), c.onAccent);
  top += l.buttonHeight + l.spacing;

  parts.follow = &Menu::WideButton(offersColumn, "Follow", look, look.Text("follow"), top, {"icons/heart.svg", false, false});
  RewardBadge(*parts.follow, look, look.Text("reward"), c.accent);
  // Takes exactly the place of the Follow button: `top` has not moved since and the height is the
  // same, so the one can stand in for the other without shifting what lies below.
  SceneObject& followed = Menu::Across(offersColumn, "Followed", l.margin, top, l.buttonHeight);
  Menu::Fill(followed, c.surface, l.buttonRadius);
  Menu::Picture(Menu::Node(followed, "Icon", {0.0f, 0.5f}, {l.margin, 0.0f}, {l.iconSize, l.iconSize}), "icons/check.svg", c.accent);
  SceneObject& thanks = Menu::Filling(followed, "Label");
  thanks.GetComponent<Runtime::Ui::RectTransform>()->Stretch(l.margin + l.iconSize + l.spacing, 0.0f, l.margin, 0.0f);
  Menu::Label(thanks, look.Text("followed"), look.type.body, false, c.text, Runtime::Alignment::Left);
  parts.followed = &followed;
  // A gap of 8 in place of the usual spacing keeps the description close to the offer it belongs
  // to.
  top += l.buttonHeight + 8.0f;
  parts.followOffer = &Menu::Across(offersColumn, "FollowOffer", l.margin, top, 28.0f);
  Menu::Label(*parts.followOffer, look.Text("followDescription"), look.type.caption, false, c.secondaryText,
              Runtime::Alignment::Left);

  // Above the advert banner, which the shop shows along its bottom edge.
  SceneObject& footnote = Menu::Node(screen, "Footnote", {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  Menu::Label(footnote, look.Text("footnote"), look.type.caption, false, c.secondaryText);

  // Where the offers begin below the top while standing: at the fallback values 120 + 208 = 328,
  // plus twice the spacing.
  const float offersTop = balanceTop + balanceHeight + 2.0f * l.spacing;
  const float width = l.maxContentWidth + 2.0f * l.margin;
  const float lift = l.margin + 40.0f;
  // The callback outlives this function, so the measures are copied into it; the objects it refers
  // to belong to the scene.
  Widgets::FollowShape(screen, [&footnote, &balanceColumn, &offersColumn, balanceTop, offersTop, width, lift, margin = l.margin](const Widgets::CanvasShape& shape) {
    const Widgets::Rect& safe = shape.safe;
    const Widgets::Rect body = Widgets::Middle(safe, width);
    // Placed before the layouts part, as the footnote stays in the middle at the bottom in both.
    Widgets::PlaceRect(footnote, {body.x + margin, safe.y + lift, body.width - 2.0f * margin, 28.0f});
    if (!shape.landscape) {
      Widgets::PlaceRect(balanceColumn, body);
      // The bottom stays and the height shrinks, which moves the column's top down to just under
      // the balance card.
      Widgets::PlaceRect(offersColumn, {body.x, body.y, body.width, body.height - offersTop});
      return;
    }
    // The columns meet at the middle of the safe rectangle and grow outwards up to `width`: with a
    // limit of 600, a safe width of 1000 gives 500 each and 1600 gives 600 each.
    const float half = std::min(safe.width * 0.5f, width);
    const Widgets::Rect left{safe.x + safe.width * 0.5f - half, safe.y, half, safe.height};
    Widgets::PlaceRect(balanceColumn, left);
    // Shortened by `balanceTop` so that the first line of the offers starts level with the top of
    // the balance card.
    Widgets::PlaceRect(offersColumn, {safe.x + safe.width * 0.5f, safe.y, half, safe.height - balanceTop});
  });
  return screen.AddComponent<ShopScreen>(tweens, adverts, preferences, std::move(parts));
}

Screen& BuildShopScreen(ScreenSite& site, const std::filesystem::path& look) {
  ShopScreen& screen = CreateShopScreen(site.canvas, site.tweens, site.adverts, site.preferences, LoadMenuLook(look));
  site.addCounter(screen.Counter());
  // The shop port reaches the screen when this callback runs with the ports. It holds a reference
  // to the screen, which must still exist then.
  site.onFollow([&screen](const ScreenPorts& with) { screen.Follow(with.shop); });
  return screen;
}

}  // namespace Kora
