/*
 * Builds the rated play screen from its look file and refreshes its three texts on every show.
 * BuildRatedScreen lays out a card and a play button, passes their addresses in Parts to the
 * component, and registers Follow so that the run port arrives later. Until it does, showing the
 * screen leaves the texts as built and the play button does nothing.
 */
#include "ui/rated/rated_screen.h"

#include <cmath>

#include "ui/menu_kit/menu_widgets.h"

namespace Kora {

using Runtime::SceneObject;

namespace {

// "+12.4", "−3.0": one decimal, as a rating change reads.
std::string SignedChange(double change) {
  // Rounding to whole tenths comes first, so both digits and sign derive from one integer: 0.97
  // gives 10 and reads "+1.0", while -0.04 gives 0 and reads "+0.0", not a negative zero.
  const long tenths = std::lround(std::abs(change) * 10.0);
  return std::string(change < 0 && tenths > 0 ? "\u2212" : "+") + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

// The captions are copied out of the look because the builder's look is a local that ends with the
// build. parts.play must be set, as the click handler is attached here.
RatedScreen::RatedScreen(Runtime::TweenManager& tweens, Chess::Game::ScreenNavigator& screens, const MenuLook& look,
                         Parts parts)
    : Screen(tweens),
      screens_(screens),
      parts_(parts),
      deviationText_(look.Text("deviation")),
      changeText_(look.Text("lastChange")),
      noAttemptsText_(look.Text("noAttempts")) {
  screenId = "rated";
  parts_.play->onClick.Add([this] {
    if (!runs_) return;
    runs_->StartRated();
    // The game screen is shown only if starting the run produced a line; otherwise the player
    // stays here.
    if (runs_->RunLine()) screens_.show("game");
  });
}

void RatedScreen::OnShowing() {
  Screen::OnShowing();
  if (!runs_) return;
  // The run is ended before the rating is read, so the figures are taken after the run has been
  // left.
  runs_->EndRun();
  const Chess::Game::RatingShown shown = runs_->Rating();
  parts_.rating->text = std::to_string(std::lround(shown.rating));
  parts_.deviation->text = deviationText_ + " \u00B1" + std::to_string(std::lround(shown.deviation));
  parts_.change->text = shown.attempts == 0 ? noAttemptsText_ : changeText_ + " " + SignedChange(shown.lastChange);
}

Screen& BuildRatedScreen(ScreenSite& site, const std::filesystem::path& lookFile) {
  const MenuLook look = LoadMenuLook(lookFile);
  const MenuLook::Colours& c = look.colours;
  SceneObject& screen = Menu::ScreenObject(site.canvas, "RatedScreen", look);
  Menu::TitleRow(screen, look.Text("title"), look);
  SceneObject& body = Menu::Body(screen, look);
  const float top = look.Number("listTop", 112.0f);
  const float cardHeight = look.Number("cardHeight", 232.0f);
  SceneObject& card = Menu::Card(body, "RatingCard", look, top, cardHeight);
  RatedScreen::Parts parts;
  Menu::Label(Menu::Across(card, "Caption", 0.0f, 24.0f, 24.0f), look.Text("caption"), look.type.caption, false,
              c.secondaryText);
  parts.rating = &Menu::Label(Menu::Across(card, "Rating", 0.0f, 56.0f, 80.0f), "1500",
                              look.Number("ratingSize", 64.0f), true, c.text);
  parts.deviation = &Menu::Label(Menu::Across(card, "Deviation", 0.0f, 144.0f, 28.0f), "", look.type.body, false, c.text);
  parts.change = &Menu::Label(Menu::Across(card, "Change", 0.0f, 180.0f, 24.0f), "", look.type.caption + 2.0f, false,
                              c.secondaryText);
  parts.play = &Menu::WideButton(body, "Play", look, look.Text("play"), top + cardHeight + look.layout.spacing * 2.0f,
                                 {"icons/play.svg", true, false});
  auto& rated = screen.AddComponent<RatedScreen>(site.tweens, site.screens, look, parts);
  // The port does not exist yet, so the component is captured by reference and receives it when
  // the site calls back.
  site.onFollow([&rated](const ScreenPorts& with) { rated.Follow(with.runs); });
  return rated;
}

}  // namespace Kora
