/*
 * Runs a UCI engine as a child process, with one pipe to its standard input and one from its
 * standard output. Commands are written unbuffered with write, while replies are read through a
 * stdio stream, line by line. Calls block until the engine answers or closes its output.
 */
#include "uci_engine.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace Tools {

UciEngine::UciEngine(const std::string& executable) {
  // A dead engine must surface as a failed write, not kill the tool through SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  if (access(executable.c_str(), X_OK) != 0) throw std::runtime_error(executable + " is not installed");
  int input[2], output[2];
  // Close-on-exec: an engine started later must not hold this one's pipes open.
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("cannot create pipes for " + executable);
  child = fork();
  if (child < 0) throw std::runtime_error("cannot start " + executable);
  if (child == 0) {
    // The duplicates do not inherit close-on-exec, so the engine keeps these two descriptors.
    dup2(input[0], STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    close(input[0]), close(input[1]), close(output[0]), close(output[1]);
    execl(executable.c_str(), executable.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails; _exit skips the parent's buffered output and exit handlers
    // copied by fork.
    _exit(127);
  }
  // The parent must drop the child's ends, or reading would never see end of file after the engine
  // exits.
  close(input[0]);
  close(output[1]);
  toEngine = input[1];
  fromEngine = fdopen(output[0], "r");
  Send("uci");
  ReadUntil("uciok");
}

UciEngine::~UciEngine() {
  if (toEngine >= 0) {
    // Quit is sent and the pipe closed before waiting, so the engine can end before waitpid
    // collects it.
    const std::string quit = "quit\n";
    [[maybe_unused]] const auto written = write(toEngine, quit.data(), quit.size());
    close(toEngine);
  }
  if (fromEngine != nullptr) fclose(fromEngine);
  if (child > 0) waitpid(child, nullptr, 0);
}

void UciEngine::Send(const std::string& line) {
  const std::string text = line + "\n";
  size_t done = 0;
  while (done < text.size()) {
    // A pipe may accept only part of the text, so writing resumes after the bytes already taken.
    const ssize_t written = write(toEngine, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw std::runtime_error("the engine no longer reads its input");
    done += static_cast<size_t>(written);
  }
}

std::optional<std::string> UciEngine::ReadLine() {
  std::string line;
  int c;
  while ((c = fgetc(fromEngine)) != EOF && c != '\n') line += static_cast<char>(c);
  // A last line without a newline is still returned; an empty line is a value, not the end.
  if (c == EOF && line.empty()) return std::nullopt;
  return line;
}

std::string UciEngine::ReadUntil(const std::string& prefix) {
  // Lines before the match are discarded.
  while (const auto line = ReadLine())
    if (line->rfind(prefix, 0) == 0) return *line;
  throw std::runtime_error("the engine stopped before \"" + prefix + "\"");
}

void UciEngine::SetOption(const std::string& name, const std::string& value) {
  Send("setoption name " + name + " value " + value);
}

void UciEngine::WaitUntilReady() {
  Send("isready");
  ReadUntil("readyok");
}

}  // namespace Tools
