#include <iostream>

#include "engine/ai_settings_file.h"
#include "uci/uci_session.h"

int main() {
  std::ios::sync_with_stdio(false);
  // Reading input would flush the output it is tied to, from the input thread, while the search
  // thread writes: lines came out twice. Every line is flushed as it is written anyway.
  std::cin.tie(nullptr);
  Chess::AISettings settings;
  Chess::LoadAISettings(settings);
  Uci::UciSession session(std::cout, settings);
  session.Run(std::cin);
  return 0;
}
