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

}  // namespace Platform
