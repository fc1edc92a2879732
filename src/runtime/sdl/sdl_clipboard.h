#pragma once
#include <string>

#include "platform/device/clipboard.h"

namespace Runtime {

// The system clipboard through SDL, for a run with a window (SDL's video must be up). On the
// desktop it is the system's; in a browser SDL keeps the text within the page (what the game
// copied reads back, text copied in another app does not).
class SdlClipboard final : public Platform::Clipboard {
 public:
  void SetText(std::string text) override;
  // Empty when the clipboard holds no text.
  std::string GetText() const override;
};

}  // namespace Runtime
