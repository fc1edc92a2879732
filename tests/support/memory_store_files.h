#pragma once
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/store_files.h"

namespace TestSupport {

// A store file's content in these tests: one number under "value".
inline Platform::StoreDictionary Holding(std::int32_t value) { return {{"value", value}}; }

inline std::optional<std::int32_t> ValueIn(const std::optional<Platform::StoreDictionary>& dictionary) {
  if (!dictionary) return std::nullopt;
  return std::get<std::int32_t>(dictionary->at("value"));
}

// Store files in memory, written by the writer's worker: a test can make writes fail (all, or those
// of one content), hold the
// worker at its next write, and read every write and removal in the order they came.
class MemoryFiles final : public Platform::StoreFiles {
 public:
  std::optional<Platform::StoreDictionary> Read(const std::filesystem::path& file) override {
    const std::lock_guard lock(mutex_);
    const auto found = files_.find(file);
    if (found == files_.end()) return std::nullopt;
    return found->second;
  }
  std::optional<Platform::StoreDictionary> ReadBackup(const std::filesystem::path&) override { return std::nullopt; }
  bool Write(const std::filesystem::path& file, const Platform::StoreDictionary& dictionary) override {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [this] { return !held_; });
    log_.push_back("write " + file.string() + " " + std::to_string(*ValueIn(dictionary)));
    if (failWrites_ || failingValue_ == ValueIn(dictionary)) return false;
    files_.insert_or_assign(file, dictionary);
    return true;
  }
  bool Remove(const std::filesystem::path& file) override {
    const std::lock_guard lock(mutex_);
    log_.push_back("remove " + file.string());
    return files_.erase(file) > 0;
  }

  void Hold() { Set(held_, true); }
  void Release() { Set(held_, false); }
  void FailWrites(bool fail) { Set(failWrites_, fail); }
  // Only the writes of this one content fail.
  void FailWritesOf(std::int32_t value) {
    const std::lock_guard lock(mutex_);
    failingValue_ = value;
  }
  std::vector<std::string> Log() {
    const std::lock_guard lock(mutex_);
    return log_;
  }

 private:
  void Set(bool& flag, bool value) {
    {
      const std::lock_guard lock(mutex_);
      flag = value;
    }
    released_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable released_;
  std::map<std::filesystem::path, Platform::StoreDictionary> files_;
  std::vector<std::string> log_;
  bool held_ = false;
  bool failWrites_ = false;
  std::optional<std::int32_t> failingValue_;
};

// Lets the held files go on 20 ms from now, from a thread of its own: a caller that does not wait
// for the writes has long returned by then. Declared before the writer, it outlives the writer's close.
inline std::jthread ReleasedSoon(MemoryFiles& files) {
  return std::jthread([&files] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    files.Release();
  });
}

}  // namespace TestSupport
