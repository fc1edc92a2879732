#pragma once
#include <string>
#include <vector>

#include "runtime/canvas/text.h"
#include "view/currency_counter.h"

namespace Kora {

// A hint counter drawn by a text of the canvas.
class CurrencyCounterText final : public CurrencyCounter {
 public:
  explicit CurrencyCounterText(Runtime::Ui::Text& text) : text_(text) {}
  void SetText(const std::string& text) override { text_.text = text; }
  const std::string& Shown() const { return text_.text; }

 private:
  Runtime::Ui::Text& text_;
};

// Several counters shown as one, for the currency manager's single counter slot.
class CurrencyCounters final : public CurrencyCounter {
 public:
  void Add(CurrencyCounter& counter) { counters_.push_back(&counter); }
  void SetText(const std::string& text) override {
    for (CurrencyCounter* counter : counters_) counter->SetText(text);
  }

 private:
  std::vector<CurrencyCounter*> counters_;
};

}  // namespace Kora
