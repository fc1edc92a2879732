#include "ui/screens/screen.h"

#include "runtime/canvas/canvas.h"
#include "runtime/scene.h"
#include "runtime/scene_object.h"
#include "ui/screens/group_switch.h"

namespace Kora {
namespace {

// Where the screen's rectangle is measured: the canvas above it, else the whole scene's screen.
Runtime::Vec2 CanvasSizeAbove(const Runtime::SceneObject& object) {
  // The search starts at the object itself, so a canvas on the same object counts.
  for (const Runtime::SceneObject* node = &object; node; node = node->Parent())
    if (const auto* canvas = node->GetComponent<Runtime::Ui::Canvas>()) return canvas->Size();
  return object.GetScene().MainCamera().ScreenSize();
}

}  // namespace

void Screen::Initialize() {
  rectTransform = Object().GetComponent<Runtime::Ui::RectTransform>();
  group = Object().GetComponent<Runtime::Ui::CanvasGroup>();
  if (!group) group = &Object().AddComponent<Runtime::Ui::CanvasGroup>();
  const Runtime::Vec2 canvas = CanvasSizeAbove(Object());
  // A canvas 1080 wide parks its screens 2 * 1080 + 10 = 2170 units to either side.
  screenSize = {2.0f * canvas.x + 10.0f, canvas.y};
}

void Screen::setActive(bool state) { SetGroupActive(*group, state); }

bool Screen::IsMoving() const { return tweens_.IsPlaying(rectTransform) || tweens_.IsPlaying(group); }

void Screen::OnDestroy() { StopTweens(); }

void Screen::StopTweens() {
  // Tweens are killed by their target. A hide's completion captures this, so neither tween may run
  // on after the screen is destroyed.
  tweens_.Kill(rectTransform);
  tweens_.Kill(group);
}

void Screen::SetAnchoredX(float x) {
  const Runtime::Vec2 position = rectTransform->AnchoredPosition();
  rectTransform->SetAnchoredPosition({x, position.y});
}

void Screen::show(bool immediate) {
  if (immediate) {
    // A hide still running would otherwise finish later and switch the screen off again.
    StopTweens();
    if (animType == AnimType::slide) SetAnchoredX(0.0f);
    setActive(true);
  } else {
    if (animType == AnimType::slide) {
      // The present y is passed on as the target, so the slide moves x only.
      const float y = rectTransform->AnchoredPosition().y;
      tweens_.AnchoredPositionTo(*rectTransform, {0.0f, y}, animationInSec).SetEase(animationInEase);
    }
    // The opacity rises with the tween from where the hide left it; input is taken at once.
    tweens_.OpacityTo(*group, 1.0f, animationInSec).SetEase(animationInEase);
    SetTakesInput(*group, true);
  }
  OnShowing();
}

void Screen::hide(bool back, bool immediate) {
  // Measured again: the window may have changed shape since the last time.
  const Runtime::Vec2 canvas = CanvasSizeAbove(Object());
  screenSize = {2.0f * canvas.x + 10.0f, canvas.y};
  const float parkedX = back ? -screenSize.x : screenSize.x;
  if (immediate) {
    StopTweens();
    setActive(false);
    if (animType == AnimType::slide) SetAnchoredX(parkedX);
  } else {
    SetTakesInput(*group, false);
    auto deactivate = [this] { setActive(false); };
    if (animType == AnimType::slide) {
      const float y = rectTransform->AnchoredPosition().y;
      tweens_.AnchoredPositionTo(*rectTransform, {parkedX, y}, animationOutSec)
          .SetEase(animationOutEase)
          .OnComplete(deactivate);
      tweens_.OpacityTo(*group, 0.0f, animationOutSec).SetEase(animationOutEase);
    } else {
      tweens_.OpacityTo(*group, 0.0f, animationOutSec).SetEase(animationOutEase).OnComplete(deactivate);
    }
  }
  OnHiding();
}

}  // namespace Kora
