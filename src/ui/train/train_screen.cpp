/*
 * Runs the training menu, whose buttons either open another screen or start a run and go to the
 * game. BuildTrainScreen creates the buttons, hands them over as Parts and registers Follow for
 * when the runs become available. Until then the two run buttons do nothing and the labels keep
 * their plain texts.
 */
#include "ui/train/train_screen.h"

#include <cmath>

#include "ui/menu_kit/menu_widgets.h"

namespace Kora {

using Runtime::SceneObject;

// Copies the four texts it needs for rebuilding the labels, so the look need not outlive the
// constructor.
TrainScreen::TrainScreen(Runtime::TweenManager& tweens, Chess::Game::ScreenNavigator& screens, const MenuLook& look,
                         Parts parts)
    : Screen(tweens),
      screens_(screens),
      parts_(parts),
      ratedText_(look.Text("rated")),
      streakText_(look.Text("streak")),
      threeMinutesText_(look.Text("threeMinutes")),
      bestText_(look.Text("best")) {
  screenId = "train";
  parts_.rated->onClick.Add([this] { screens_.show("rated"); });
  parts_.themes->onClick.Add([this] { screens_.show("themes"); });
  parts_.streak->onClick.Add([this] {
    if (!runs_) return;
    runs_->StartStreak();
    // Moves on only if the run has a line to play after starting.
    if (runs_->RunLine()) screens_.show("game");
  });
  parts_.threeMinutes->onClick.Add([this] {
    if (!runs_) return;
    runs_->StartThreeMinutes();
    if (runs_->RunLine()) screens_.show("game");
  });
}

void TrainScreen::OnShowing() {
  Screen::OnShowing();
  if (!runs_) return;
  // Ended before the labels are written, so they show the rating and bests as they stand after the
  // run.
  runs_->EndRun();
  // Rounded to a whole number: 1523.6 shows as 1524.
  parts_.ratedLabel->text = ratedText_ + " · " + std::to_string(std::lround(runs_->Rating().rating));
  parts_.streakLabel->text = streakText_ + " · " + bestText_ + " " + std::to_string(runs_->BestStreak());
  parts_.threeMinutesLabel->text = threeMinutesText_ + " · " + bestText_ + " " + std::to_string(runs_->BestThreeMinutes());
}

Screen& BuildTrainScreen(ScreenSite& site, const std::filesystem::path& lookFile) {
  const MenuLook look = LoadMenuLook(lookFile);
  SceneObject& screen = Menu::ScreenObject(site.canvas, "TrainScreen", look);
  Menu::TitleRow(screen, look.Text("title"), look);
  SceneObject& body = Menu::Body(screen, look);
  const float step = look.layout.buttonHeight + look.layout.spacing;
  float top = look.Number("listTop", 112.0f);
  TrainScreen::Parts parts;
  // Depends on each wide button having a child named "Label" that carries a Text; the name has to
  // match.
  const auto label = [](Runtime::Ui::Button* button) {
    return button->Object().FindChild("Label")->GetComponent<Runtime::Ui::Text>();
  };
  // Each later button advances `top` within its own call, so the order of these calls is the order
  // on screen. With a button height of 72 and a spacing of 12, the tops are 112, 196, 280 and 364.
  parts.rated = &Menu::WideButton(body, "Rated", look, look.Text("rated"), top, {"icons/star.svg", true, true});
  parts.themes = &Menu::WideButton(body, "Themes", look, look.Text("themes"), top += step, {"icons/shield.svg", false, true});
  parts.streak = &Menu::WideButton(body, "Streak", look, look.Text("streak"), top += step, {"icons/flame.svg", false, false});
  parts.threeMinutes =
      &Menu::WideButton(body, "ThreeMinutes", look, look.Text("threeMinutes"), top += step, {"icons/clock.svg", false, false});
  // The themes button has no entry here, as its label never changes.
  parts.ratedLabel = label(parts.rated);
  parts.streakLabel = label(parts.streak);
  parts.threeMinutesLabel = label(parts.threeMinutes);
  auto& train = screen.AddComponent<TrainScreen>(site.tweens, site.screens, look, parts);
  site.onFollow([&train](const ScreenPorts& with) { train.Follow(with.runs); });
  return train;
}

}  // namespace Kora
