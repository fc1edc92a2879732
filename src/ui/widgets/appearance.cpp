#include "ui/widgets/appearance.h"

namespace Kora::Widgets {
namespace {

// One for the process: the looks are read on the main thread while the screens are built.
Appearance& Current() {
  static Appearance appearance;
  return appearance;
}

}  // namespace

void UseAppearance(Appearance appearance) { Current() = std::move(appearance); }
const Appearance& CurrentAppearance() { return Current(); }

Appearance AppearanceFor(const Chess::Game::BoardSettings& settings) {
  Appearance appearance;
  appearance.light = settings.theme == Chess::Game::InterfaceTheme::Light;
  if (appearance.light) appearance.palette = LoadLightPalette(LightPaletteAssetPath());
  appearance.textScale = settings.textSize == Chess::Game::TextSize::Large ? kLargeTextScale : 1.0f;
  return appearance;
}

}  // namespace Kora::Widgets
