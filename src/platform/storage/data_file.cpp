#include "platform/storage/data_file.h"
#include "platform/storage/device_flush.h"

#include <cerrno>
#include <cstdint>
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
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // Closing can report a deferred write error, so callers that wrote check it.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// A temporary file is removed again unless it was renamed into place: a partial one left by a full
// disk would take the space the next, smaller saves need.
class TemporaryFile {
 public:
  explicit TemporaryFile(fs::path path) : path_(std::move(path)) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (!renamed_) ::unlink(path_.c_str());
  }
  const fs::path& Path() const { return path_; }
  // The one place a replaced file (or its backup) takes its name.
  void RenameTo(const fs::path& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) ThrowLastError("cannot rename over", target);
    renamed_ = true;
  }

 private:
  fs::path path_;
  bool renamed_ = false;
};

// The name is made anew and exclusively, never opened through whatever has it: a link planted there
// would otherwise have the write land on a file outside the data folder. What was there (a file a
// killed save left behind, or a link) is removed first; unlink removes a link, not its target.
int CreateExclusively(const fs::path& path, int flags) {
  ::unlink(path.c_str());
  const int fd = ::open(path.c_str(), flags | O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) ThrowLastError("cannot create", path);
  return fd;
}

void WriteAll(int fd, std::string_view content, const fs::path& path) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) ThrowLastError("cannot write", path);
    content.remove_prefix(static_cast<std::size_t>(written));
  }
}

FileVersion VersionOf(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
          static_cast<std::int64_t>(status.st_size),
          static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

// Returns the version written: a rename keeps it, as it keeps the file.
FileVersion WriteAllAndFlush(const TemporaryFile& temporary, std::string_view content) {
  const fs::path& path = temporary.Path();
  FileDescriptor file(CreateExclusively(path, 0));
  WriteAll(file.get(), content, path);
  if (::fsync(file.get()) != 0) ThrowLastError("cannot flush", path);
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) ThrowLastError("cannot inspect", path);
  if (file.Close() != 0) ThrowLastError("cannot close", path);
  return VersionOf(status);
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

// A regular file that has no other name: appending to it cannot reach a file elsewhere.
bool IsOwnRegularFile(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
}

// The backup is replaced through its own temporary name, so a crash never leaves it half-copied.
void KeepAsBackup(const fs::path& file) {
  if (!IsRegularFile(file)) return;
  const fs::path backup = BackupPathFor(file);
  TemporaryFile pending(TemporaryPathFor(backup));
  ::unlink(pending.Path().c_str());
  // File systems without hard links get a copy, made as exclusively as the new content.
  if (::link(file.c_str(), pending.Path().c_str()) != 0) WriteAllAndFlush(pending, ReadWholeFile(file).value_or(""));
  pending.RenameTo(backup);
}

}  // namespace

std::optional<FileVersion> VersionAt(const fs::path& file) {
  struct stat status {};
  if (::lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return VersionOf(status);
}

fs::path BackupPathFor(const fs::path& file) { return WithSuffix(file, ".bak"); }

FileVersion ReplaceFileKeepingBackup(const fs::path& file, std::string_view content, CurrentVersion current) {
  TemporaryFile temporary(TemporaryPathFor(file));
  const FileVersion written = WriteAllAndFlush(temporary, content);
  if (current == CurrentVersion::BecomesBackup) KeepAsBackup(file);
  temporary.RenameTo(file);
  FlushFolder(file.parent_path());
  FlushSavesToDevice();
  return written;
}

void AppendToFile(const fs::path& file, std::string_view content) {
  // Opening does not wait for a reader when a pipe has the name; it is replaced like a link.
  FileDescriptor out(::open(file.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (out.get() < 0 || !IsOwnRegularFile(out.get())) out.Reset(CreateExclusively(file, O_APPEND));
  WriteAll(out.get(), content, file);
  if (out.Close() != 0) ThrowLastError("cannot close", file);
}

std::optional<std::string> ReadWholeFile(const fs::path& path, FileVersion* version) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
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
  // Checked as it is read too, as the file may grow meanwhile.
  const auto tooLarge = [&path] {
    errno = EFBIG;
    ThrowLastError("larger than " + std::to_string(kLargestDataFile / (1024 * 1024)) + " MB, not a data file:", path);
  };
  if (static_cast<std::uintmax_t>(status.st_size) > kLargestDataFile) tooLarge();
  if (version) *version = VersionOf(status);
  std::string content;
  char buffer[1 << 14];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowLastError("cannot read", path);
    if (got == 0) return content;
    content.append(buffer, static_cast<std::size_t>(got));
    if (content.size() > kLargestDataFile) tooLarge();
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
