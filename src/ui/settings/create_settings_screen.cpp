#include "ui/settings/create_settings_screen.h"

#include "runtime/canvas/composite.h"
#include "runtime/scene.h"
#include "ui/menu_kit/menu_widgets.h"

namespace Kora {
namespace {

using Runtime::SceneObject;
using Runtime::Vec2;

// One volume of the sound card: icon and name on a line, the slider under them.
Runtime::Ui::Slider& VolumeRow(SceneObject& card, std::string name, const MenuLook& look, float top,
                               const std::string& icon, std::string label) {
  const MenuLook::Layout& l = look.layout;
  const MenuLook::Colours& c = look.colours;
  SceneObject& row = Menu::Across(card, std::move(name), l.margin, top, 32.0f + 56.0f);
  Menu::Picture(Menu::Node(row, "Icon", {0.0f, 1.0f}, {0.0f, -4.0f}, {24.0f, 24.0f}), icon, c.secondaryText);
  SceneObject& text = Menu::Across(row, "Label", 0.0f, 0.0f, 32.0f);
  text.GetComponent<Runtime::Ui::RectTransform>()->Stretch(36.0f, 56.0f, 0.0f, 0.0f);
  Menu::Label(text, std::move(label), look.type.body, false, c.text, Runtime::Alignment::Left);

  // A touch target 56 high around a thin track.
  SceneObject& slider = Menu::Across(row, "Slider", 0.0f, 32.0f, 56.0f);
  Menu::Fill(slider, {0.0f, 0.0f, 0.0f, 0.0f}, 0.0f, true);
  // The knob sits on the track.
  slider.AddComponent<Runtime::Ui::Composite>();
  const float track = look.Number("trackHeight", 8.0f);
  SceneObject& background = Menu::Filling(slider, "Track");
  background.GetComponent<Runtime::Ui::RectTransform>()->Stretch(0.0f, (56.0f - track) * 0.5f, 0.0f, (56.0f - track) * 0.5f);
  Menu::Fill(background, c.raised, track * 0.5f);
  SceneObject& fill = slider.GetScene().CreateObject("Fill", &slider);
  auto& fillRect = fill.AddComponent<Runtime::Ui::RectTransform>();
  fillRect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
  fillRect.SetSizeDelta({0.0f, track});
  Menu::Fill(fill, c.accent, track * 0.5f);
  const float knob = look.Number("handleSize", 28.0f);
  SceneObject& handle = Menu::Node(slider, "Handle", {1.0f, 0.5f}, {0.0f, 0.0f}, {knob, knob});
  handle.GetComponent<Runtime::Ui::RectTransform>()->SetPivot({0.5f, 0.5f});
  Menu::Fill(handle, c.text, knob * 0.5f).shadow = Runtime::Ui::Shadow{{0.0f, -2.0f}, 6.0f, {0.0f, 0.0f, 0.0f, 0.35f}};
  return slider.AddComponent<Runtime::Ui::Slider>();
}

}  // namespace

MenuLook LoadSettingsLook() { return LoadMenuLook(MenuAssetPath("settings.json")); }

SettingsScreen& CreateSettingsScreen(SceneObject& canvasObject, Runtime::TweenManager& tweens, AudioManager& audio,
                                     Platform::UrlOpener& urls, const MenuLook& look) {
  const MenuLook::Layout& l = look.layout;
  SceneObject& screen = Menu::ScreenObject(canvasObject, "SettingsScreen", look);
  Menu::TitleRow(screen, look.Text("title"), look);
  SceneObject& body = Menu::Body(screen, look);

  const float cardTop = look.Number("soundCardTop", 120.0f);
  const float rowHeight = 88.0f;
  const float cardHeight = 2.0f * rowHeight + 3.0f * l.spacing + 16.0f;
  SceneObject& card = Menu::Card(body, "SoundCard", look, cardTop, cardHeight);
  SettingsScreen::Parts parts;
  parts.soundSlider = &VolumeRow(card, "Effects", look, l.margin, "icons/speaker.svg", look.Text("sound"));
  parts.volumeSlider = &VolumeRow(card, "Music", look, l.margin + rowHeight + l.spacing, "icons/music.svg",
                                  look.Text("music"));

  const float linksTop = cardTop + cardHeight + 2.0f * l.spacing;
  parts.privacyPolicy = &Menu::WideButton(body, "PrivacyPolicy", look, look.Text("privacyPolicy"), linksTop,
                                          {"icons/shield.svg", false, true});
  Menu::Label(Menu::Node(body, "About", {0.5f, 0.0f}, {0.0f, l.margin + 16.0f}, {400.0f, 28.0f}), look.Text("about"),
              look.type.caption, false, look.colours.secondaryText);
  return screen.AddComponent<SettingsScreen>(tweens, audio, urls, parts, look.Setting("privacyPolicyURL"));
}

Screen& BuildSettingsScreen(ScreenSite& site, const std::filesystem::path& look) {
  return CreateSettingsScreen(site.canvas, site.tweens, site.audio, site.urls, LoadMenuLook(look));
}

}  // namespace Kora
