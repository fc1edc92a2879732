/*
 * Runs a chess engine as a child process and talks UCI to it over two pipes. The constructor
 * returns only once "uciok" has arrived, so callers can send commands at once. A write to a dead
 * engine is dropped silently, and the next read that finds no complete line left throws.
 */
#include "reference_engine.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

ReferenceEngine::ReferenceEngine(const std::string& program) {
  if (access(program.c_str(), X_OK) != 0) throw std::runtime_error(program + " is not installed");
  int input[2];
  int output[2];
  if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("no pipe for " + program);
  child = fork();
  if (child < 0) throw std::runtime_error("cannot fork for " + program);
  if (child == 0) {
    dup2(input[0], STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    close(input[0]);
    close(input[1]);
    close(output[0]);
    close(output[1]);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit skips the exit handlers and stdio buffers copied from
    // the parent, whose wait for "uciok" then ends in an exception.
    _exit(127);
  }
  // While the parent held output[1], read would never report end of file after the engine's death.
  close(input[0]);
  close(output[1]);
  toEngine = input[1];
  fromEngine = output[0];
  // An engine that dies must show as an error on the next read, not kill this process on a write.
  signal(SIGPIPE, SIG_IGN);
  Send("uci");
  ReadUntil("uciok");
}

ReferenceEngine::~ReferenceEngine() {
  Send("quit");
  close(toEngine);
  close(fromEngine);
  waitpid(child, nullptr, 0);
}

void ReferenceEngine::Send(std::string_view line) {
  std::string text(line);
  text += '\n';
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t count = write(toEngine, text.data() + written, text.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return;  // the engine has gone; the next read says so
    written += static_cast<size_t>(count);
  }
}

std::string ReferenceEngine::ReadLine() {
  while (true) {
    const size_t end = pending.find('\n');
    if (end != std::string::npos) {
      std::string line = pending.substr(0, end);
      // One read may bring several lines or part of one: "id\nuci" returns "id" and keeps "uci"
      // for the next call.
      pending.erase(0, end + 1);
      return line;
    }
    std::array<char, 4096> buffer;
    const ssize_t count = read(fromEngine, buffer.data(), buffer.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) throw std::runtime_error("the reference engine ended");
    pending.append(buffer.data(), static_cast<size_t>(count));
  }
}

std::string ReferenceEngine::ReadUntil(std::string_view prefix) {
  while (true) {
    std::string line = ReadLine();
    if (line.starts_with(prefix)) return line;
  }
}
