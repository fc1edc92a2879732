#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/ai_settings_file.h"
#include "uci/uci_session.h"

namespace Uci {

// A session on string streams, starting from the shipped settings.
class UciSessionTest : public testing::Test {
 protected:
  static Chess::AISettings ShippedSettings() {
    Chess::AISettings settings;
    Chess::ApplyShippedAISettings(settings);
    return settings;
  }

  // Feeds the lines and, as at the end of real input, waits for a search that ends by itself.
  void Run(const std::string& lines) {
    std::istringstream in(lines);
    session.Run(in);
  }

  // Read only while no search runs: the search thread writes to the same stream.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }

  std::vector<std::string> LinesStartingWith(const std::string& prefix) const {
    std::vector<std::string> matching;
    for (const std::string& line : Lines())
      if (line.rfind(prefix, 0) == 0) matching.push_back(line);
    return matching;
  }

  std::ostringstream out;
  UciSession session{out, ShippedSettings()};
};

}  // namespace Uci
