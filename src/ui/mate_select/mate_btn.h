#pragma once
#include "platform/core/event.h"
#include "runtime/canvas/button.h"
#include "runtime/canvas/rect_transform.h"
#include "runtime/canvas/text.h"
#include "runtime/component.h"
#include "ui/mate_select/mate_select_services.h"

namespace Kora {

// One group entry of the list; its object is named after the group index. Its play button starts
// the group's current level (the last one open) at once, without the level pages.
class MateBtn final : public Runtime::Component {
 public:
  // The services are its screen's.
  explicit MateBtn(const MateSelectServices& services) : services_(services) {}

  // The filled part of the progress bar, stretched from the left to the share of open levels.
  Runtime::Ui::RectTransform* progressBar = nullptr;
  Runtime::Ui::Text* levelText = nullptr;
  Runtime::Ui::Button* playButton = nullptr;
  Runtime::Ui::Button* bookmarkButton = nullptr;

  int GroupIndex() const;
  // After the count when the group has mastered levels: "{progress} / {total} · {mastered} mastered".
  std::string masteredText = "mastered";

  // "{progress} / {total}" with the mastered levels after it, and the bar.
  void setProgress(int progress, int total, int mastered = 0);
  void OnClickListener();

  void Start() override;
  void OnDestroy() override;

 private:
  const MateSelectServices& services_;
  Platform::ListenerHandle playListener_;
};

}  // namespace Kora
