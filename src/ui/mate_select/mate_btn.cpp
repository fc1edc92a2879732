/*
 * Shows one group's progress and starts its current level from the play button. The group is
 * parsed from the object's name, so that name must be a number before GroupIndex runs. Start hooks
 * the button, and OnDestroy unhooks it through the handle kept between them.
 */
#include "ui/mate_select/mate_btn.h"

#include <algorithm>
#include <string>

#include "platform/adverts/adverts.h"
#include "platform/core/log.h"
#include "runtime/scene_object.h"
#include "ui/screens/screen_manager.h"

namespace Kora {

int MateBtn::GroupIndex() const { return std::stoi(Object().Name()); }

void MateBtn::setProgress(int progress, int total, int mastered) {
  levelText->text = std::to_string(progress) + " / " + std::to_string(total);
  if (mastered > 0) levelText->text += "  \u00b7  " + std::to_string(mastered) + " " + masteredText;
  // A group without levels gives 0 instead of a division by zero; 3 of 12 gives 0.25, a quarter of
  // the bar.
  const float share = total > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f;
  progressBar->SetAnchors({0.0f, 0.0f}, {share, 1.0f});
}

void MateBtn::OnClickListener() {
  Chess::Game::LevelCatalogue& game = *services_.game;
  const int group = GroupIndex();
  game.setMate(group);
  // Levels count from 0: with 5 open, the last open one is level 4.
  const int level = game.OpenLevelCount(group) - 1;
  Platform::Log("level " + std::to_string(level));
  game.setFEN(level, group);
  services_.adverts.ShowBanner();
  services_.screens.show("game");
  services_.analytics->AnalyticsLevelStarted(level, group);
}

void MateBtn::Start() { playListener_ = playButton->onClick.Add([this] { OnClickListener(); }); }

void MateBtn::OnDestroy() { playButton->onClick.Remove(playListener_); }

}  // namespace Kora
