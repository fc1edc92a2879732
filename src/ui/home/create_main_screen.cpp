#include "ui/home/create_main_screen.h"

#include <algorithm>
#include <array>

#include "runtime/canvas/canvas_group.h"
#include "runtime/canvas/rect_mask.h"
#include "ui/menu_kit/menu_widgets.h"
#include "ui/shop/hint_pill.h"
#include "ui/widgets/screen_layout.h"

namespace Kora {
namespace {

using Runtime::SceneObject;
using Widgets::CanvasShape;
using Widgets::Rect;

constexpr float kTitleHeight = 136.0f;

// The title in its slot and the block of the four wide buttons, between the top row and the row of
// round buttons along the bottom: one above the other standing, side by side lying, the room left
// over shared evenly around them.
struct HomeBlocks {
  SceneObject* titleSlot = nullptr;
  SceneObject* buttons = nullptr;
  float buttonsHeight = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
  float room = 0.0f;
  float margin = 0.0f;
  float contentWidth = 0.0f;

  void Place(const CanvasShape& shape) const {
    const Rect& safe = shape.safe;
    const float upper = safe.y + safe.height - top;
    const float lower = safe.y + bottom;
    if (!shape.landscape) {
      const std::array<float, 2> heights{kTitleHeight, buttonsHeight};
      const std::vector<float> tops = Widgets::TopsDown(upper, lower, heights, margin, true);
      const float width = std::min(safe.width - 2.0f * margin, contentWidth);
      PlaceTitle(Widgets::Middle(safe, width), tops[0]);
      PlaceButtons(Widgets::Middle(safe, width + 2.0f * margin), tops[1]);
      return;
    }
    const float half = (safe.width - 3.0f * margin) * 0.5f;
    const float width = std::min(half, contentWidth);
    const Rect left{safe.x + margin + (half - width) * 0.5f, safe.y, width, safe.height};
    const Rect right{safe.x + 2.0f * margin + half + (half - width) * 0.5f, safe.y, width, safe.height};
    PlaceTitle(left, Widgets::TopsDown(upper, lower, std::array{kTitleHeight}, margin, true)[0]);
    PlaceButtons({right.x - margin, right.y, right.width + 2.0f * margin, right.height},
                 Widgets::TopsDown(upper, lower, std::array{buttonsHeight}, margin, true)[0]);
  }

  // The slot clips the title's drop with room for its overshoot, never more than the gap around it.
  void PlaceTitle(const Rect& column, float titleTop) const {
    Widgets::PlaceRect(*titleSlot, {column.x, titleTop - kTitleHeight - room, column.width, kTitleHeight + 2.0f * room});
  }
  void PlaceButtons(const Rect& strip, float blockTop) const {
    Widgets::PlaceRect(*buttons, {strip.x, blockTop - buttonsHeight, strip.width, buttonsHeight});
  }
};

// Two wide buttons made across the block share its row, `gap` apart, each keeping its height.
void ShareRow(Runtime::Ui::Button& left, Runtime::Ui::Button& right, float margin, float gap) {
  const float inset = margin + gap * 0.5f;
  const float shift = margin * 0.5f - gap * 0.25f;
  const auto half = [&](Runtime::Ui::Button& button, float from, float x) {
    auto* rect = button.Object().GetComponent<Runtime::Ui::RectTransform>();
    rect->SetAnchors({from, 1.0f}, {from + 0.5f, 1.0f});
    rect->SetSizeDelta({-inset, rect->SizeDelta().y});
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
  };
  half(left, 0.0f, shift);
  half(right, 0.5f, -shift);
}

}  // namespace

MenuLook LoadHomeLook() { return LoadMenuLook(MenuAssetPath("home.json")); }

MainScreen& CreateMainScreen(SceneObject& canvasObject, Runtime::TweenManager& tweens, MainScreen::Services services,
                             std::string musicClip, const MenuLook& look) {
  const MenuLook::Layout& l = look.layout;
  const MenuLook::Colours& c = look.colours;
  SceneObject& screen = Menu::ScreenObject(canvasObject, "MainScreen", look);
  MainScreen::Parts parts;

  SceneObject& currency = Menu::Node(screen, "Currency", {0.0f, 1.0f}, {0.0f, 0.0f}, {l.pillWidth, l.pillHeight});
  Widgets::Pin(currency, {0.0f, 1.0f}, {l.margin, -l.topRowCentre + l.pillHeight * 0.5f}, {l.pillWidth, l.pillHeight});
  parts.currencyContainer = &currency;
  parts.counter = CreateHintPill(currency, look, {0.0f, 1.0f}, {0.0f, 0.0f});
  const Runtime::Vec2 round{l.roundButtonSize, l.roundButtonSize};
  parts.settings = &Menu::RoundButton(screen, "Settings", look, "icons/gear.svg", {1.0f, 1.0f}, {0.0f, 0.0f});
  Widgets::Pin(parts.settings->Object(), {1.0f, 1.0f}, {-l.margin, -l.topRowCentre + l.roundButtonSize * 0.5f}, round);
  // Beside the gear: the stats, then the position editor for the player's own problems.
  parts.stats = &Menu::RoundButton(screen, "Stats", look, "icons/chart.svg", {1.0f, 1.0f}, {0.0f, 0.0f});
  Widgets::Pin(parts.stats->Object(), {1.0f, 1.0f},
               {-l.margin - l.roundButtonSize - l.spacing, -l.topRowCentre + l.roundButtonSize * 0.5f}, round);
  parts.setUpPosition = &Menu::RoundButton(screen, "SetUpPosition", look, "icons/board-setup.svg", {1.0f, 1.0f}, {0.0f, 0.0f});
  Widgets::Pin(parts.setUpPosition->Object(), {1.0f, 1.0f},
               {-l.margin - 2 * (l.roundButtonSize + l.spacing), -l.topRowCentre + l.roundButtonSize * 0.5f}, round);

  // The title rests at anchored position 0 in a slot of its own, so it moves relative to its place;
  // the slot clips it, with room above and below for the ease's overshoot, so it comes and goes
  // inside its own area and never across the buttons or the top row.
  HomeBlocks blocks;
  blocks.room = look.Number("titleSlotRoom", 24.0f);
  blocks.margin = l.margin;
  blocks.contentWidth = l.maxContentWidth;
  SceneObject& slot = Menu::Node(screen, "TitleSlot", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  slot.AddComponent<Runtime::Ui::RectMask>();
  SceneObject& title = Menu::Filling(slot, "Title");
  title.GetComponent<Runtime::Ui::RectTransform>()->Stretch(0.0f, blocks.room, 0.0f, blocks.room);
  parts.titleGroup = &title.AddComponent<Runtime::Ui::CanvasGroup>();
  Menu::Label(Menu::Across(title, "Name", 0.0f, 0.0f, 80.0f), look.Text("title"), look.Number("titleSize", 64.0f), true,
              c.text);
  Menu::Fill(Menu::Node(title, "Rule", {0.5f, 0.0f}, {0.0f, 44.0f}, {48.0f, 4.0f}), c.accent, 2.0f);
  Menu::Label(Menu::Across(title, "Tagline", 0.0f, kTitleHeight - 32.0f, 32.0f), look.Text("tagline"),
              look.type.caption + 2.0f, false, c.secondaryText);
  parts.title = title.GetComponent<Runtime::Ui::RectTransform>();
  blocks.titleSlot = &slot;

  SceneObject& buttons = Menu::Node(screen, "Menu", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  const float step = l.buttonHeight + l.spacing;
  float top = 0.0f;
  parts.daily = &Menu::WideButton(buttons, "DailyChallenge", look, look.Text("daily"), top, {"icons/calendar.svg", true, true});
  parts.puzzles = &Menu::WideButton(buttons, "Puzzles", look, look.Text("puzzles"), top += step, {"icons/target.svg", false, false});
  // Training beside the groups: rated play, themes, streaks and the three minutes, behind one door
  // so the home keeps its four rows on every shape.
  parts.train = &Menu::WideButton(buttons, "Train", look, look.Text("train"), top, {"icons/flame.svg", false, false});
  ShareRow(*parts.puzzles, *parts.train, l.margin, l.spacing);
  parts.computer = &Menu::WideButton(buttons, "PlayComputer", look, look.Text("computer"), top += step, {"icons/chip.svg", false, false});
  parts.twoPlayers = &Menu::WideButton(buttons, "TwoPlayers", look, look.Text("twoPlayers"), top += step, {"icons/users.svg", false, false});
  blocks.buttons = &buttons;
  blocks.buttonsHeight = top + l.buttonHeight;

  const float bottom = l.margin + look.Number("bottomRowLift", 16.0f);
  auto bottomButton = [&](const char* name, const char* icon, float across, float x) {
    Runtime::Ui::Button& button = Menu::RoundButton(screen, name, look, icon, {across, 0.0f}, {0.0f, 0.0f});
    Widgets::Pin(button.Object(), {across, 0.0f}, {x, bottom}, round);
    return &button;
  };
  parts.rate = bottomButton("Rate", "icons/star.svg", 0.0f, l.margin);
  // Every open challenge, past days included; the daily button above plays today's.
  parts.calendar = bottomButton("Calendar", "icons/calendar.svg", 0.5f, 0.0f);
  parts.sound = bottomButton("Sound", "icons/speaker.svg", 1.0f, -l.margin);
  parts.soundIcon = parts.sound->Object().FindChild("Icon")->GetComponent<Runtime::Ui::Image>();

  blocks.top = l.topRowCentre + l.roundButtonSize * 0.5f;
  blocks.bottom = bottom + l.roundButtonSize;
  Widgets::FollowShape(screen, [blocks](const CanvasShape& shape) { blocks.Place(shape); });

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
