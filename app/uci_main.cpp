#include <iostream>

#include "uci/uci_session.h"

int main() {
  std::ios::sync_with_stdio(false);
  Uci::UciSession session(std::cout);
  session.Run(std::cin);
  return 0;
}
