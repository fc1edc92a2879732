#include "platform/storage/atomic_file.h"
#include "platform/storage/device_flush.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Platform {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

fs::path TemporaryPathFor(const fs::path& file) { return WithSuffix(file, ".tmp"); }

[[noreturn]] void ThrowLastError(std::string_view what, const fs::path& path) {
  throw std::system_error(errno, std::generic_category(), std::string(what) + " " + path.string());
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closing can report a deferred write error, so callers that wrote check it.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// The temporary file is made anew, never opened through whatever has its name: a link planted
// there would otherwise have the save overwrite a file outside the data folder. What a killed save
// left behind is removed first (unlink removes a link, not its target).
void WriteAllAndFlush(const fs::path& path, std::string_view content) {
  ::unlink(path.c_str());
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (file.get() < 0) ThrowLastError("cannot create", path);
  while (!content.empty()) {
    const ssize_t written = ::write(file.get(), content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) ThrowLastError("cannot write", path);
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::fsync(file.get()) != 0) ThrowLastError("cannot flush", path);
  if (file.Close() != 0) ThrowLastError("cannot close", path);
}

// A crash right after the rename must not lose it, so the folder entry is flushed too.
void FlushFolder(const fs::path& folder) {
  FileDescriptor directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() >= 0) ::fsync(directory.get());  // best effort: some file systems refuse
}

bool IsRegularFile(const fs::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The backup is replaced through its own temporary name, so a crash never leaves it half-copied.
void KeepAsBackup(const fs::path& file) {
  if (!IsRegularFile(file)) return;
  const fs::path backup = BackupPathFor(file);
  const fs::path pending = TemporaryPathFor(backup);
  ::unlink(pending.c_str());
  // File systems without hard links get a copy, made as exclusively as the new content.
  if (::link(file.c_str(), pending.c_str()) != 0) WriteAllAndFlush(pending, ReadWholeFile(file).value_or(""));
  if (::rename(pending.c_str(), backup.c_str()) != 0) ThrowLastError("cannot rename", pending);
}

}  // namespace

fs::path BackupPathFor(const fs::path& file) { return WithSuffix(file, ".bak"); }

void ReplaceFileKeepingBackup(const fs::path& file, std::string_view content, CurrentVersion current) {
  const fs::path temporary = TemporaryPathFor(file);
  WriteAllAndFlush(temporary, content);
  if (current == CurrentVersion::BecomesBackup) KeepAsBackup(file);
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    errno = error;
    ThrowLastError("cannot rename over", file);
  }
  FlushFolder(file.parent_path());
  FlushSavesToDevice();
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    ThrowLastError("cannot open", path);
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) ThrowLastError("cannot inspect", path);
  if (!S_ISREG(status.st_mode)) {
    errno = EISDIR;
    ThrowLastError("not a regular file:", path);
  }
  std::string content;
  char buffer[1 << 14];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowLastError("cannot read", path);
    if (got == 0) return content;
    content.append(buffer, static_cast<std::size_t>(got));
  }
}

bool RemoveFileAndBackup(const fs::path& file) {
  std::error_code ignored;  // a leftover we cannot remove is harmless: it is never read as the file
  fs::remove(TemporaryPathFor(file), ignored);
  fs::remove(TemporaryPathFor(BackupPathFor(file)), ignored);
  fs::remove(BackupPathFor(file), ignored);
  return fs::remove(file, ignored);
}

}  // namespace Platform
