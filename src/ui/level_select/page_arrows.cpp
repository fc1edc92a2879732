#include "ui/level_select/page_arrows.h"

#include "runtime/canvas/page_scroll_view.h"

namespace Kora {

PageArrows::PageArrows(Runtime::TweenManager& tweens, Runtime::Ui::PageScrollView& layout, Arrow next, Arrow previous)
    : tweens_(tweens), layout_(layout), next_(next), previous_(previous) {}

void PageArrows::Start() {
  next_.button->onClick.Add([this] { layout_.GoToPage(layout_.CurrentPage() + 1); });
  previous_.button->onClick.Add([this] { layout_.GoToPage(layout_.CurrentPage() - 1); });
}

void PageArrows::OnDestroy() {
  tweens_.Kill(next_.group);
  tweens_.Kill(previous_.group);
}

void PageArrows::ShowFor(int page, int pageCount) {
  StopAllRoutines();
  Show(NavButtons::PREV, page > 0);
  Show(NavButtons::NEXT, page < pageCount - 1);
}

// An arrow going away stays deaf only once its fade is over, so a tap during the fade still turns.
void PageArrows::Show(NavButtons which, bool state) {
  Runtime::Ui::CanvasGroup* group = Of(which).group;
  tweens_.OpacityTo(*group, state ? 1.0f : 0.0f, fadeSeconds);
  if (state)
    group->interactable = true;
  else
    Invoke(fadeSeconds, [group] { group->interactable = false; });
}

}  // namespace Kora
