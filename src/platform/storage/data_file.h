#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Every file the game writes in the data folder is written through these, so that nothing planted
// there (a symbolic link, a second hard link, a pipe) can make it write anywhere else: new content
// goes to a temporary file made anew and exclusively, then renamed over the old name; appends go
// only to a regular file that has no other name.

// The largest data file read: the biggest real one, the puzzle progress of the whole catalogue, is
// about 560 KB, and the score histories grow by a few bytes a game. A file far beyond any of them
// (junk, or a file planted there) is refused as damaged rather than held in memory at every start.
inline constexpr std::size_t kLargestDataFile = 8 * 1024 * 1024;

// Which version of a file has its name: replacing the file, or writing, truncating or growing it in
// place, gives another one (as far as the file system's clock tells two writes apart). A writer that
// saw a version decode can tell, without reading it again, that the same version is still there.
struct FileVersion {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedNanoseconds = 0;
  bool operator==(const FileVersion&) const = default;
};

// The version of the regular file at the name; nothing when there is none (or something else).
std::optional<FileVersion> VersionAt(const std::filesystem::path& file);

// Where ReplaceFileKeepingBackup keeps the version a file had before its last replacement.
std::filesystem::path BackupPathFor(const std::filesystem::path& file);

// What becomes of the file's present content when it is replaced. A caller that found it damaged
// keeps the backup as it is, since that backup may be the only good version left.
enum class CurrentVersion { BecomesBackup, IsDropped };

// Replaces the file's content so that a crash or a kill at any moment leaves either the old content
// or the new one under the file's name, never a mix: the new content is written to a temporary file
// and flushed to disk, the old file is kept as the backup when asked, and the temporary file is
// renamed over the old one. Returns the version now at the file's name. Throws std::system_error
// when any step fails; the old file is then still in place and no temporary file is left behind.
FileVersion ReplaceFileKeepingBackup(const std::filesystem::path& file, std::string_view content, CurrentVersion current);

// Adds the content at the end of the file, which is made when missing. Whatever else has the
// file's name (a link, a hard-linked file, a pipe) is removed and the file started anew. Throws
// std::system_error when it cannot be written.
void AppendToFile(const std::filesystem::path& file, std::string_view content);

// The whole content of a file; nothing when it does not exist. Throws std::system_error when it
// exists but cannot be read, is not a regular file (a folder in its place, for instance) or is
// larger than kLargestDataFile. `version`, when given, is set to the version that was read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, FileVersion* version = nullptr);

// Removes the file with its backup and any temporary file a crash left behind. Returns whether
// the file itself existed.
bool RemoveFileAndBackup(const std::filesystem::path& file);

}  // namespace Platform
