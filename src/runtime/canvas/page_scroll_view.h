#pragma once
#include "platform/core/event.h"
#include "runtime/canvas/pointer_handler.h"

namespace Runtime::Ui {

class RectTransform;

// A horizontal strip of pages, one view wide: the active children of its child "Content" are laid
// side by side, page i at i widths. A swipe turns one page when it went further than a quarter of the
// width or was a fling; otherwise the strip springs back. GoToPage scrolls there; `onPageChanged`
// is raised with the new page once the strip has settled on a page other than the last one it
// settled on. SnapToPage goes at once and tells no one (setting a strip up).
class PageScrollView final : public PointerHandler {
 public:
  PageScrollView() = default;
  // A template's copy keeps the settings, not the listeners.
  PageScrollView(const PageScrollView& other)
      : PointerHandler(other), settleSeconds(other.settleSeconds), flingSpeed(other.flingSpeed) {}
  std::unique_ptr<Component> Clone() const override { return std::make_unique<PageScrollView>(*this); }

  Platform::Event<int> onPageChanged;
  float settleSeconds = 0.3f;
  // Canvas units a second above which a short swipe turns the page.
  float flingSpeed = 800.0f;

  int PageCount() const;
  // The page the strip rests on or is moving to.
  int CurrentPage() const { return page_; }
  bool IsMoving() const { return settling_ || dragging_; }
  void GoToPage(int page);
  void SnapToPage(int page);

  bool Drags() const override { return true; }
  void OnPointerDown(Vec2 screen) override;
  void OnDrag(Vec2 screen) override;
  void OnPointerUp(Vec2 screen) override;
  void Update() override;

 private:
  RectTransform* Content() const;
  float PageWidth() const;
  // Canvas units of a screen distance across the view.
  float ToCanvas(float screenDistance) const;
  void LayOutPages() const;
  void SetOffset(float offset) const;
  float Offset() const;
  void SettleOn(int page);

  int page_ = 0;
  int settledPage_ = 0;
  bool dragging_ = false;
  float downX_ = 0.0f;
  double downTime_ = 0.0;
  float dragStartOffset_ = 0.0f;
  bool settling_ = false;
  float settleFrom_ = 0.0f;
  float settleElapsed_ = 0.0f;
};

}  // namespace Runtime::Ui
