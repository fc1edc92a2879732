#pragma once

namespace Chess::Game {

// The developer's export key (E).
class DeveloperKeys {
 public:
  virtual ~DeveloperKeys() = default;
  virtual bool ExportKeyWentDown() const = 0;
};

}  // namespace Chess::Game
