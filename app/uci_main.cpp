#include <iostream>

#include "engine/ai_settings_file.h"
#include "uci/uci_session.h"

int main() {
  std::ios::sync_with_stdio(false);
  Chess::AISettings settings;
  Chess::LoadAISettings(settings);
  Uci::UciSession session(std::cout, settings);
  session.Run(std::cin);
  return 0;
}
