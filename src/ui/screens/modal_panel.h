#pragma once

namespace Kora {

// A panel over the screens that the player answers before anything behind it: while it is open the
// device back key is its own. It closes itself on the key where the player may close it (a dialog
// with a close button); one that only a choice or the world can close ignores the key.
class ModalPanel {
 public:
  virtual ~ModalPanel() = default;
  virtual bool IsModalOpen() const = 0;
  // The back key went down while the panel is open.
  virtual void OnBackKey() = 0;
};

}  // namespace Kora
