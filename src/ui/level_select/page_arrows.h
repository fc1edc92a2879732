#pragma once
#include "runtime/canvas/button.h"
#include "runtime/canvas/canvas_group.h"
#include "runtime/component.h"
#include "runtime/tween/tween_manager.h"

namespace Runtime::Ui {
class PageScrollView;
}

namespace Kora {

// The previous-page and next-page arrows of a page strip: a tap turns the strip one page. An arrow
// that has nothing to turn to fades out and stops taking input 0.3 s later; one that has, fades in
// and takes input at once.
class PageArrows final : public Runtime::Component {
 public:
  enum class NavButtons { NEXT = 0, PREV = 1 };
  struct Arrow {
    Runtime::Ui::Button* button = nullptr;
    Runtime::Ui::CanvasGroup* group = nullptr;
  };

  PageArrows(Runtime::TweenManager& tweens, Runtime::Ui::PageScrollView& layout, Arrow next, Arrow previous);

  static constexpr float fadeSeconds = 0.3f;

  // The arrows as page p of `pageCount` wants them: each shown exactly when there is a page its way.
  void ShowFor(int page, int pageCount);
  const Arrow& Of(NavButtons which) const { return which == NavButtons::NEXT ? next_ : previous_; }

  void Start() override;
  void OnDestroy() override;

 private:
  void Show(NavButtons which, bool state);

  Runtime::TweenManager& tweens_;
  Runtime::Ui::PageScrollView& layout_;
  Arrow next_;
  Arrow previous_;
};

}  // namespace Kora
