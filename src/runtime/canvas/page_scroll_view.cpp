/*
 * Moves a row of pages by one number, the x position of the content, which is 0 at the first page
 * and falls by one view width for each page after it. Update places the pages every frame and
 * then, unless a press holds the strip, rests it on page_ or eases it there. A press stops the
 * easing, drags move the strip from where the press found it, and the release chooses a page and
 * hands it to GoToPage, which only sets up the easing for Update to carry out.
 */
#include "runtime/canvas/page_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "runtime/canvas/rect_transform.h"
#include "runtime/scene.h"

namespace Runtime::Ui {
namespace {

// A swipe shorter than this is a tap, however fast.
constexpr float kShortestFling = 16.0f;

}  // namespace

RectTransform* PageScrollView::Content() const {
  SceneObject* content = Object().FindChild("Content");
  return content ? content->GetComponent<RectTransform>() : nullptr;
}

int PageScrollView::PageCount() const {
  const RectTransform* content = Content();
  if (!content) return 0;
  int pages = 0;
  for (int i = 0; i < content->Object().ChildCount(); ++i) pages += content->Object().Child(i).ActiveSelf() ? 1 : 0;
  return pages;
}

float PageScrollView::PageWidth() const {
  const auto* own = Object().GetComponent<RectTransform>();
  return own ? own->Size().x : 0.0f;
}

float PageScrollView::ToCanvas(float screenDistance) const {
  const auto* own = Object().GetComponent<RectTransform>();
  const float scale = own ? own->ScreenPlacement().scale : 1.0f;
  // A scale of 0 gives no distance rather than a division by zero.
  return scale != 0.0f ? screenDistance / scale : 0.0f;
}

void PageScrollView::LayOutPages() const {
  RectTransform* content = Content();
  if (!content) return;
  const float width = PageWidth();
  int index = 0;
  for (int i = 0; i < content->Object().ChildCount(); ++i) {
    SceneObject& child = content->Object().Child(i);
    auto* page = child.GetComponent<RectTransform>();
    if (!page || !child.ActiveSelf()) continue;
    page->Stretch(0, 0, 0, 0);
    // The index advances only for pages that are placed, so an inactive child leaves no gap: with
    // the second of three off, the third lies at one width.
    page->SetAnchoredPosition({static_cast<float>(index++) * width, 0.0f});
  }
}

float PageScrollView::Offset() const {
  const RectTransform* content = Content();
  return content ? content->AnchoredPosition().x : 0.0f;
}

void PageScrollView::SetOffset(float offset) const {
  if (RectTransform* content = Content()) {
    content->Stretch(0, 0, 0, 0);
    content->SetAnchoredPosition({offset, 0.0f});
  }
}

void PageScrollView::GoToPage(int page) {
  page_ = std::clamp(page, 0, std::max(PageCount() - 1, 0));
  settling_ = true;
  // Easing starts from the present offset, so a call during another move does not make the strip
  // jump.
  settleFrom_ = Offset();
  settleElapsed_ = 0.0f;
}

void PageScrollView::SnapToPage(int page) {
  page_ = std::clamp(page, 0, std::max(PageCount() - 1, 0));
  // With the page already counted as settled, SettleOn raises no event for it later.
  settledPage_ = page_;
  settling_ = false;
  LayOutPages();
  SetOffset(-static_cast<float>(page_) * PageWidth());
}

void PageScrollView::OnPointerDown(Vec2 screen) {
  dragging_ = true;
  settling_ = false;
  downX_ = screen.x;
  downTime_ = GetScene().Time();
  dragStartOffset_ = Offset();
}

void PageScrollView::OnDrag(Vec2 screen) {
  // Three pages of 400 units give a range of -800 to 0; with one page or none the strip cannot
  // move.
  const float lowest = -static_cast<float>(std::max(PageCount() - 1, 0)) * PageWidth();
  SetOffset(std::clamp(dragStartOffset_ + ToCanvas(screen.x - downX_), lowest, 0.0f));
}

void PageScrollView::OnPointerUp(Vec2 screen) {
  dragging_ = false;
  const float moved = ToCanvas(screen.x - downX_);
  const auto seconds = static_cast<float>(GetScene().Time() - downTime_);
  const bool fling = std::abs(moved) >= kShortestFling && seconds > 0.0f && std::abs(moved) / seconds >= flingSpeed;
  // Pages lie to the right: a swipe to the left (moved < 0) brings the next one.
  const int startPage = static_cast<int>(std::lround(-dragStartOffset_ / std::max(PageWidth(), 1.0f)));
  // At a width of 400, a slow swipe of -120 passes the quarter (100) and turns; one of -40 turns
  // only as a fling, say in 0.04 seconds (1000 units a second).
  const bool turns = fling || std::abs(moved) > PageWidth() * 0.25f;
  GoToPage(turns ? startPage + (moved < 0.0f ? 1 : -1) : startPage);
}

void PageScrollView::Update() {
  LayOutPages();
  if (dragging_) return;
  // At rest the strip shows its page whole, even after the view changed width (a resized window).
  if (!settling_) return SetOffset(-static_cast<float>(page_) * PageWidth());
  settleElapsed_ += GetScene().DeltaTime();
  const float t = settleSeconds > 0.0f ? std::min(settleElapsed_ / settleSeconds, 1.0f) : 1.0f;
  // Fast at first, then slowing: at half the time the strip has gone three quarters of the way.
  const float eased = 1.0f - (1.0f - t) * (1.0f - t);
  const float target = -static_cast<float>(page_) * PageWidth();
  SetOffset(settleFrom_ + (target - settleFrom_) * eased);
  if (t >= 1.0f) SettleOn(page_);
}

void PageScrollView::SettleOn(int page) {
  // The state is complete before the event is raised, so a listener may call GoToPage and its new
  // move is not cancelled here.
  settling_ = false;
  if (page == settledPage_) return;
  settledPage_ = page;
  onPageChanged.Raise(page);
}

}  // namespace Runtime::Ui
