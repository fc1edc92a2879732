#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/safe_area.h"

namespace Zelvar {

// What `zelvar` is asked to do, from its command line.
struct GameOptions {
  enum class Start { Home, Level, Challenge, Free };
  enum class FreeSide { White, Black, TwoPlayers };

  Start start = Start::Home;
  // 0-based, as the game counts them; the command line counts from 1.
  int group = 0;
  int level = 0;
  FreeSide freeSide = FreeSide::White;

  int width = 540;
  int height = 960;
  // Headless: output pixels per logical pixel (a phone's device pixel ratio).
  float pixelRatio = 1.0f;
  // The insets of a notch and a home bar, in logical pixels, as a phone's platform reports them.
  Runtime::SafeArea safeArea;
  bool headless = false;
  std::optional<std::string> dataDir;
  // Seconds per frame; none means real frame time (the default with a window).
  std::optional<float> fixedStep;
  // "YYYY-MM-DDTHH:MM", the device clock at the start of the run.
  std::optional<std::string> date;
  std::optional<std::string> script;
  bool stats = false;
  bool help = false;
};

// Throws std::invalid_argument with a message fit for the user on a bad command line.
GameOptions ParseGameOptions(const std::vector<std::string_view>& arguments);

std::string GameOptionsUsage();

}  // namespace Zelvar
