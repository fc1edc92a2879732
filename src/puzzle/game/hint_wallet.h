#pragma once
#include <string>

namespace Chess::Game {

// The hint currency.
class HintWallet {
 public:
  virtual ~HintWallet() = default;
  virtual bool trySpent(const std::string& currencyName, int amount) = 0;
};

}  // namespace Chess::Game
