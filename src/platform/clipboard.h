#pragma once
#include <string>

namespace Platform {

// The system clipboard (the developer's PGN export).
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(std::string text) = 0;
  virtual std::string GetText() const = 0;
};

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
