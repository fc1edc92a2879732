#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/device/detached_process_launcher.h"

namespace Platform {
namespace {

bool IsExecutableFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::filesystem::path> FindExecutable(std::string_view name, std::string_view searchPath) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string_view::npos) {
    const std::filesystem::path path(name);
    return IsExecutableFile(path) ? std::optional(path) : std::nullopt;
  }
  while (true) {
    const std::size_t colon = searchPath.find(':');
    const std::string_view folder = searchPath.substr(0, colon);
    if (!folder.empty()) {
      const std::filesystem::path candidate = std::filesystem::path(folder) / name;
      if (IsExecutableFile(candidate)) return candidate;
    }
    if (colon == std::string_view::npos) return std::nullopt;
    searchPath.remove_prefix(colon + 1);
  }
}

std::optional<std::filesystem::path> FindExecutable(std::string_view name) {
  const char* path = std::getenv("PATH");
  return FindExecutable(name, path ? path : "/usr/local/bin:/usr/bin:/bin");
}

bool DetachedProcessLauncher::Launch(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return false;
  const std::optional<std::filesystem::path> program = FindExecutable(arguments.front());
  if (!program) {
    Log("Cannot start '" + arguments.front() + "': not found");
    return false;
  }
  // Everything the children need is prepared here: between fork and exec only async-signal-safe
  // calls are allowed, as other threads may hold locks (of the allocator, for instance).
  const std::string programPath = program->string();
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const pid_t child = ::fork();
  if (child < 0) {
    Log("Cannot start '" + arguments.front() + "': fork failed");
    return false;
  }
  if (child == 0) {
    // The child only forks the program and exits, so the program is adopted by init and reaped there.
    if (::fork() == 0) {
      const int nothing = ::open("/dev/null", O_RDONLY);
      if (nothing >= 0) ::dup2(nothing, STDIN_FILENO);
      ::execv(programPath.c_str(), argv.data());
      ::_exit(127);
    }
    ::_exit(0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace Platform
