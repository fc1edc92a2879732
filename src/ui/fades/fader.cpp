/*
 * Fades a canvas group between transparent and opaque, with the canvas enabled from the start of a
 * fade-in to the end of the fade-out. FadeInThenOut chains the two through the completion
 * callback, so uncovering begins once the cover is full.
 */
#include "ui/fades/fader.h"

#include <utility>

#include "runtime/scene_object.h"

namespace Kora {

Fader* Fader::Instance = nullptr;

void Fader::Start() {
  if (!Instance) Instance = this;
  group = Object().GetComponent<Runtime::Ui::CanvasGroup>();
  canvas = Object().GetComponent<Runtime::Ui::Canvas>();
  canvas->SetEnabled(false);
  group->SetOpacity(0.0f);
}

void Fader::OnDestroy() {
  // The group is null if Start never ran. Otherwise its tween must end here, as its callback may
  // capture this component.
  if (group) tweens_.Kill(group);
  if (Instance == this) Instance = nullptr;
}

void Fader::FadeIn(std::function<void()> onComplete) {
  if (InTween && InTween->IsPlaying()) return;
  canvas->SetEnabled(true);
  group->SetOpacity(0.0f);
  InTween = tweens_.OpacityTo(*group, 1.0f, fadeDuration).OnComplete([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
}

void Fader::FadeOut(std::function<void()> onComplete) {
  if (!canvas->Enabled() || (OutTween && OutTween->IsPlaying())) return;
  OutTween = tweens_.OpacityTo(*group, 0.0f, fadeDuration).OnComplete([this, onComplete = std::move(onComplete)] {
    canvas->SetEnabled(false);
    if (onComplete) onComplete();
  });
}

void Fader::FadeInThenOut() {
  FadeIn([this] { FadeOut(nullptr); });
}

}  // namespace Kora
