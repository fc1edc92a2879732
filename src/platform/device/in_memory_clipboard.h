#pragma once
#include <string>

#include "platform/device/clipboard.h"

namespace Platform {

// Keeps the text for the life of the process; stands in until the window toolkit brings the
// system clipboard.
class InMemoryClipboard final : public Clipboard {
 public:
  void SetText(std::string text) override { text_ = std::move(text); }
  std::string GetText() const override { return text_; }

 private:
  std::string text_;
};

}  // namespace Platform
