#pragma once
#include <filesystem>
#include <string>

#include "runtime/tween/ease.h"
#include "ui/widgets/palette.h"
#include "view/colour.h"

namespace Chess::Game {

// The authored look and rule of the connectivity check: from which level on it asks for a network,
// and the panel's colours, type sizes, layout lengths (canvas units of the 540×960 reference), texts
// and movement.
struct NetworkLook {
  // Moving on to a level index above this one needs a reachable network.
  int checkAboveLevelIndex = 25;
  // The panel's own canvas: above the screens and their pop-ups, below the level fade.
  int sortingOrder = 10;

  struct Colours : Kora::Widgets::Palette {
    Colour dim{0.0f, 0.0f, 0.0f, 0.7f};
    Colour icon{0xE2 / 255.0f, 0x5D / 255.0f, 0x5D / 255.0f, 1.0f};
  } colours;

  struct Type {
    float heading = 30.0f;
    float body = 22.0f;
  } type;

  struct Layout {
    float cardWidth = 444.0f;
    float cardPadding = 32.0f;
    float cardRadius = 24.0f;
    float iconSize = 64.0f;
    float headingHeight = 40.0f;
    float bodyHeight = 64.0f;
    float gap = 16.0f;
    float buttonWidth = 200.0f;
    float buttonHeight = 56.0f;
    float buttonRadius = 16.0f;
  } layout;

  struct Texts {
    std::string title = "No internet connection";
    std::string body = "Connect to Wi-Fi or mobile data\nto play on.";
    std::string retry = "Retry";
  } texts;

  std::string icon = "icons/no-network.svg";

  struct Motion {
    float openSeconds = 0.25f;
    Runtime::Ease openEase = Runtime::Ease::OutBack;
    float closedScale = 0.3f;
    float dimSeconds = 0.2f;
  } motion;
};

// "ui/network.json" in the assets folder.
std::filesystem::path NetworkLookAssetPath();

// A field the file leaves out keeps its default; a missing or malformed file gives the defaults and
// one log line.
NetworkLook LoadNetworkLook(const std::filesystem::path& file = NetworkLookAssetPath());

}  // namespace Chess::Game
