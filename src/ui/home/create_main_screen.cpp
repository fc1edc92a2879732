#include "ui/home/create_main_screen.h"

#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/rect_mask.h"
#include "ui/menu_kit/menu_widgets.h"
#include "ui/shop/hint_pill.h"

namespace Kora {

using Runtime::SceneObject;

MenuLook LoadHomeLook() { return LoadMenuLook(MenuAssetPath("home.json")); }

MainScreen& CreateMainScreen(SceneObject& canvasObject, Runtime::TweenManager& tweens, MainScreen::Services services,
                             std::string musicClip, const MenuLook& look) {
  const MenuLook::Layout& l = look.layout;
  const MenuLook::Colours& c = look.colours;
  SceneObject& screen = Menu::ScreenObject(canvasObject, "MainScreen", look);
  const float width = screen.GetComponent<Runtime::Ui::RectTransform>()->Size().x - 2.0f * l.margin;
  MainScreen::Parts parts;

  SceneObject& currency = Menu::Node(screen, "Currency", {0.0f, 1.0f}, {l.margin, -l.topRowCentre + l.pillHeight * 0.5f},
                                     {l.pillWidth, l.pillHeight});
  parts.currencyContainer = &currency;
  parts.counter = CreateHintPill(currency, look, {0.0f, 1.0f}, {0.0f, 0.0f});
  parts.settings = &Menu::RoundButton(screen, "Settings", look, "icons/gear.svg", {1.0f, 1.0f},
                                      {-l.margin, -l.topRowCentre + l.roundButtonSize * 0.5f});

  // The title rests at anchored position 0 in a slot of its own, so it moves relative to its place;
  // the slot clips it, with room above and below for the ease's overshoot, so it comes and goes
  // inside its own area and never across the buttons or the top row.
  const float titleTop = look.Number("titleTop", 200.0f);
  const float room = look.Number("titleSlotRoom", 24.0f);
  SceneObject& slot = Menu::Node(screen, "TitleSlot", {0.5f, 1.0f}, {0.0f, room - titleTop}, {width, 136.0f + 2.0f * room});
  slot.AddComponent<Runtime::Ui::RectMask>();
  SceneObject& title = Menu::Node(slot, "Title", {0.5f, 0.5f}, {0.0f, 0.0f}, {width, 136.0f});
  parts.titleGroup = &title.AddComponent<Runtime::Ui::CanvasGroup>();
  Menu::Label(Menu::Node(title, "Name", {0.5f, 1.0f}, {0.0f, 0.0f}, {width, 80.0f}), look.Text("title"),
              look.Number("titleSize", 64.0f), true, c.text);
  Menu::Fill(Menu::Node(title, "Rule", {0.5f, 0.0f}, {0.0f, 44.0f}, {48.0f, 4.0f}), c.accent, 2.0f);
  Menu::Label(Menu::Node(title, "Tagline", {0.5f, 0.0f}, {0.0f, 0.0f}, {width, 32.0f}), look.Text("tagline"),
              look.type.caption + 2.0f, false, c.secondaryText);
  parts.title = title.GetComponent<Runtime::Ui::RectTransform>();

  float top = look.Number("buttonsTop", 424.0f);
  const float step = l.buttonHeight + l.spacing;
  parts.daily = &Menu::WideButton(screen, "DailyChallenge", look, look.Text("daily"), top, {"icons/calendar.svg", true, true});
  parts.puzzles = &Menu::WideButton(screen, "Puzzles", look, look.Text("puzzles"), top += step, {"icons/target.svg", false, true});
  parts.computer = &Menu::WideButton(screen, "PlayComputer", look, look.Text("computer"), top += step, {"icons/chip.svg", false, false});
  parts.twoPlayers = &Menu::WideButton(screen, "TwoPlayers", look, look.Text("twoPlayers"), top += step, {"icons/users.svg", false, false});

  const float bottom = l.margin + l.roundButtonSize * 0.5f + look.Number("bottomRowLift", 16.0f);
  parts.rate = &Menu::RoundButton(screen, "Rate", look, "icons/star.svg", {0.0f, 0.0f}, {l.margin, bottom - l.roundButtonSize * 0.5f});
  // Every open challenge, past days included; the daily button above plays today's.
  parts.calendar = &Menu::RoundButton(screen, "Calendar", look, "icons/calendar.svg", {0.5f, 0.0f},
                                      {0.0f, bottom - l.roundButtonSize * 0.5f});
  parts.sound = &Menu::RoundButton(screen, "Sound", look, "icons/speaker.svg", {1.0f, 0.0f}, {-l.margin, bottom - l.roundButtonSize * 0.5f});
  parts.soundIcon = parts.sound->Object().FindChild("Icon")->GetComponent<Runtime::Ui::Image>();

  auto& home = screen.AddComponent<MainScreen>(tweens, services, std::move(parts));
  home.titleAnimTime = look.Number("titleAnimTime", home.titleAnimTime);
  home.titleEase = look.EaseOf("titleEase", home.titleEase);
  home.titleOffsetY = look.Number("titleOffsetY", home.titleOffsetY);
  home.musicClip = std::move(musicClip);
  return home;
}

Screen& BuildMainScreen(ScreenSite& site, const std::filesystem::path& look) {
  MainScreen& screen = CreateMainScreen(site.canvas, site.tweens,
                                        {site.screens, site.Built<ModeSelectScreen>("color_select"), site.audio, site.adverts},
                                        site.musicClip, LoadMenuLook(look));
  site.addCounter(screen.Counter());
  site.onFollow([&screen](const ScreenPorts& with) { screen.Follow(with.choice, &with.calendar); });
  return screen;
}

}  // namespace Kora
