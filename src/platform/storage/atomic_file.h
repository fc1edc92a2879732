#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Where ReplaceFileKeepingBackup keeps the version a file had before its last replacement.
std::filesystem::path BackupPathFor(const std::filesystem::path& file);

// What becomes of the file's present content when it is replaced. A caller that found it damaged
// keeps the backup as it is, since that backup may be the only good version left.
enum class CurrentVersion { BecomesBackup, IsDropped };

// Replaces the file's content so that a crash or a kill at any moment leaves either the old content
// or the new one under the file's name, never a mix: the new content is written to a temporary file
// and flushed to disk, the old file is kept as the backup when asked, and the temporary file is
// renamed over the old one. Throws std::system_error when any step fails; the old file is then
// still in place.
void ReplaceFileKeepingBackup(const std::filesystem::path& file, std::string_view content, CurrentVersion current);

// The whole content of a file; nothing when it does not exist. Throws std::system_error when it
// exists but cannot be read or is not a regular file (a folder in its place, for instance).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Removes the file with its backup and any temporary file a crash left behind. Returns whether
// the file itself existed.
bool RemoveFileAndBackup(const std::filesystem::path& file);

}  // namespace Platform
