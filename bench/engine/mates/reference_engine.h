#pragma once
#include <sys/types.h>

#include <string>
#include <string_view>

// A UCI engine in a child process, spoken to line by line over two pipes.
class ReferenceEngine {
 public:
  // Throws std::runtime_error when the program cannot be started or does not answer "uci".
  explicit ReferenceEngine(const std::string& program);
  ~ReferenceEngine();
  ReferenceEngine(const ReferenceEngine&) = delete;
  ReferenceEngine& operator=(const ReferenceEngine&) = delete;

  void Send(std::string_view line);
  // The next line, without its line break; throws std::runtime_error when the engine has ended.
  std::string ReadLine();
  // Reads lines until one starts with the prefix and returns it.
  std::string ReadUntil(std::string_view prefix);

 private:
  pid_t child = -1;
  int toEngine = -1;
  int fromEngine = -1;
  std::string pending;
};
