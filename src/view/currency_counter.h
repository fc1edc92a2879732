#pragma once
#include <string>

namespace Kora {

// A text on a screen that shows a currency amount.
class CurrencyCounter {
 public:
  virtual ~CurrencyCounter() = default;
  virtual void SetText(const std::string& text) = 0;
};

}  // namespace Kora
