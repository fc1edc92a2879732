#pragma once
#include <string>
#include <vector>

#include "platform/device/process_launcher.h"
#include "platform/device/url_opener.h"

namespace Platform::Fakes {

// Records the argument vectors it was asked to start instead of starting anything.
class RecordingProcessLauncher final : public ProcessLauncher {
 public:
  bool Launch(const std::vector<std::string>& arguments) override {
    launches.push_back(arguments);
    return succeeds;
  }
  std::vector<std::vector<std::string>> launches;
  bool succeeds = true;
};

// Records the addresses it was asked to open.
class RecordingUrlOpener final : public UrlOpener {
 public:
  bool Open(std::string_view url) override {
    opened.emplace_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

}  // namespace Platform::Fakes
