#pragma once
#include <cstdio>
#include <optional>
#include <string>
#include <sys/types.h>

namespace Tools {

// An external UCI engine in a child process, spoken to line by line over pipes: the one client of
// the authoring tools and the benchmarks. The constructor starts the engine and waits for its
// "uciok"; the destructor tells it to quit.
class UciEngine {
 public:
  // Throws std::runtime_error when the program is not there or does not answer "uci".
  explicit UciEngine(const std::string& executable);
  ~UciEngine();
  UciEngine(const UciEngine&) = delete;
  UciEngine& operator=(const UciEngine&) = delete;

  void Send(const std::string& line);
  // The next line the engine wrote, or nothing once it has closed its output.
  std::optional<std::string> ReadLine();
  // Reads until a line starting with `prefix` and returns it; throws when the engine exits first.
  std::string ReadUntil(const std::string& prefix);
  void SetOption(const std::string& name, const std::string& value);
  void WaitUntilReady();

 private:
  pid_t child = -1;
  int toEngine = -1;
  FILE* fromEngine = nullptr;
};

}  // namespace Tools
