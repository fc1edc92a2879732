/*
 * Reads, replaces and removes one store file and its backup, turning exceptions from reading,
 * decoding and writing into log lines and empty or false results. Reads go through TryRead, which
 * tells a missing file from an unreadable one. Read and Write share sound_, the version known to
 * decode, which decides whether the current file may become the backup.
 */
#include "platform/storage/store_file.h"

#include <exception>
#include <string>

#include "platform/core/log.h"
#include "platform/storage/data_file.h"
#include "platform/storage/store_file_format.h"

namespace Platform {
namespace {

struct ReadAttempt {
  std::optional<StoreDictionary> dictionary;
  std::string problem;  // why there is no dictionary; empty when the file simply does not exist
  FileVersion version;  // of the file read, when there is a dictionary
};

// Three outcomes: a dictionary with its version, a problem text, or neither when the file is
// missing.
ReadAttempt TryRead(const std::filesystem::path& path) {
  try {
    FileVersion version;
    const std::optional<std::string> bytes = ReadWholeFile(path, &version);
    if (!bytes) return {};
    return {DecodeStoreFile(*bytes), {}, version};
  } catch (const std::exception& error) {
    return {std::nullopt, error.what(), {}};
  }
}

}  // namespace

std::optional<StoreDictionary> StoreFile::Read() const {
  ReadAttempt main = TryRead(path_);
  // Stays empty after a recovery from the backup, so the next Write checks the file itself.
  sound_ = main.dictionary ? std::optional(main.version) : std::nullopt;
  if (main.dictionary) return main.dictionary;

  const std::filesystem::path backupPath = BackupPathFor(path_);
  ReadAttempt backup = TryRead(backupPath);
  // Only when both files are missing is this a plain first run; a missing file with a backup falls
  // through and is recovered.
  if (main.problem.empty() && backup.problem.empty() && !backup.dictionary) {
    Log("Save file " + path_.string() + " does not exist: no saved data");
    return std::nullopt;
  }
  if (!main.problem.empty()) Log("Save file " + path_.string() + " is unreadable (" + main.problem + ")");
  if (backup.dictionary) {
    Log("Save file " + path_.string() + ": using its backup " + backupPath.string());
    return backup.dictionary;
  }
  if (!backup.problem.empty()) Log("Backup " + backupPath.string() + " is unreadable (" + backup.problem + ")");
  Log("Save file " + path_.string() + ": nothing could be read, starting with no data");
  return std::nullopt;
}

std::optional<StoreDictionary> StoreFile::ReadBackup() const {
  const std::filesystem::path backupPath = BackupPathFor(path_);
  ReadAttempt backup = TryRead(backupPath);
  if (backup.dictionary) return backup.dictionary;
  Log(backup.problem.empty() ? "Save file " + path_.string() + " has no backup"
                             : "Backup " + backupPath.string() + " is unreadable (" + backup.problem + ")");
  return std::nullopt;
}

bool StoreFile::Write(const StoreDictionary& dictionary) const {
  try {
    // Creates the data folder on the first save; a bare file name has no parent to create.
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path());
    // Only a version that decodes is worth keeping; after a recovery from the backup the current
    // file is the damaged one, and the backup it was recovered from must stay.
    const bool currentIsSound = (sound_ && VersionAt(path_) == sound_) || TryRead(path_).dictionary;
    // The returned version is remembered, so the next write can skip decoding if the file is still
    // the same. On a first save there is no file to decode, so the current version counts as
    // dropped.
    sound_ = ReplaceFileKeepingBackup(path_, EncodeStoreFile(dictionary),
                                      currentIsSound ? CurrentVersion::BecomesBackup : CurrentVersion::IsDropped);
    return true;
  } catch (const std::exception& error) {
    // After a failure it is uncertain what stands at the path, so the next write must decode it
    // again.
    sound_.reset();
    Log("Save file " + path_.string() + " could not be written (" + error.what() + ")");
    return false;
  }
}

bool StoreFile::Remove() const {
  sound_.reset();
  return RemoveFileAndBackup(path_);
}

}  // namespace Platform
