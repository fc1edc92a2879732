/*
 * Builds the rating request: a centred card with five stars, a heading, a text and two stacked
 * buttons. Stars and texts are placed down from the card's top, the buttons up from its bottom, so
 * cardHeight must leave room for both. The finished card and buttons go to RateUsScreen, whose
 * animation values are then overridden from the look.
 */
#include "ui/rate_us/create_rate_us_screen.h"

#include <algorithm>

#include "ui/menu_kit/menu_widgets.h"
#include "ui/widgets/screen_layout.h"

namespace Kora {

using Runtime::SceneObject;

MenuLook LoadRateUsLook() { return LoadMenuLook(MenuAssetPath("rate_us.json")); }

RateUsScreen& CreateRateUsScreen(SceneObject& canvasObject, Runtime::TweenManager& tweens, ScreenManager& screens,
                                 Platform::UrlOpener& urls, Platform::PreferenceStore& preferences,
                                 const MenuLook& look) {
  const MenuLook::Layout& l = look.layout;
  const MenuLook::Colours& c = look.colours;
  SceneObject& screen = Menu::ScreenObject(canvasObject, "RateUsScreen", look);
  const float height = look.Number("cardHeight", 440.0f);
  // The width of 0 is provisional; the FollowShape callback sets it.
  SceneObject& card = Menu::Node(screen, "ContentPanel", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, height});
  Menu::Fill(card, c.surface, l.cardRadius).shadow = Runtime::Ui::Shadow{};
  // In the middle of the safe rectangle, as wide as a phone's content at the most.
  Widgets::FollowShape(card, [&card, height, margin = l.margin, widest = l.maxContentWidth](const Widgets::CanvasShape& shape) {
    // With margin 24 a safe width of 540 gives 492, unless maxContentWidth is smaller.
    const float width = std::min(shape.safe.width - 2.0f * margin, widest);
    Widgets::PlaceRect(card, Widgets::At(shape.safe, {0.5f, 0.5f}, {0.0f, 0.0f}, {width, height}));
  });

  const float star = look.Number("starSize", 40.0f);
  // Subtracting 2 centres the row on the middle star: at size 40 the step is 48, so the stars sit
  // at -96, -48, 0, 48 and 96.
  for (int i = 0; i < 5; ++i)
    Menu::Picture(Menu::Node(card, "Star" + std::to_string(i), {0.5f, 1.0f},
                             {(static_cast<float>(i) - 2.0f) * (star + 8.0f), -40.0f}, {star, star}),
                  "icons/star.svg", c.star);
  // The offsets include the star size, so larger stars push the texts down. At size 40 the heading
  // spans 104 to 144 and the body 152 to 216.
  Menu::Label(Menu::Across(card, "Heading", l.margin, 40.0f + star + 24.0f, 40.0f), look.Text("heading"),
              look.type.heading, true, c.text);
  auto& body = Menu::Label(Menu::Across(card, "Body", l.margin, 40.0f + star + 72.0f, 64.0f), look.Text("body"),
                           look.type.caption + 2.0f, false, c.secondaryText);
  body.wrap = true;

  RateUsScreen::Parts parts;
  parts.ContentPanel = card.GetComponent<Runtime::Ui::RectTransform>();
  // Counted from the card's top so that the lower button ends one margin above the bottom. With
  // height 440, margin 24 and buttons of 56, "Rate" starts at 296 and "Later" at 360, ending at
  // 416.
  const float buttonsTop = height - l.margin - 2.0f * l.buttonHeight - 8.0f;
  parts.rate = &Menu::WideButton(card, "Rate", look, look.Text("rate"), buttonsTop, {"", true, false, true});
  parts.later = &Menu::WideButton(card, "Later", look, look.Text("later"), buttonsTop + l.buttonHeight + 8.0f, {"", false, false, true});
  // Inside the card the buttons take the card's colour for the quiet one.
  parts.later->Object().GetComponent<Runtime::Ui::Image>()->colour = c.raised;

  auto& rateUs = screen.AddComponent<RateUsScreen>(tweens, screens, urls, preferences, parts, look.Setting("storePageURL"));
  // The component's own values serve as fallbacks, so the defaults are kept in one place, the
  // class.
  rateUs.popUpTime = look.Number("popUpTime", rateUs.popUpTime);
  rateUs.popUpEase = look.EaseOf("popUpEase", rateUs.popUpEase);
  rateUs.popUpDelay = look.Number("popUpDelay", rateUs.popUpDelay);
  rateUs.popUpStartScale = look.Number("popUpStartScale", rateUs.popUpStartScale);
  return rateUs;
}

Screen& BuildRateUsScreen(ScreenSite& site, const std::filesystem::path& look) {
  return CreateRateUsScreen(site.canvas, site.tweens, site.screens, site.urls, site.preferences, LoadMenuLook(look));
}

}  // namespace Kora
