#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/core/event.h"
#include "platform/storage/store_files.h"
#include "platform/storage/store_value.h"

namespace Platform {

// Store files written on a worker thread of its own, so that a save costs the frame that makes it
// no more than handing a copy of the content over: a save of the puzzle progress is half a megabyte
// written and flushed to disk, tens of milliseconds of waiting.
//
// The writes reach the files underneath in the order they were handed over, each as crash-safely as
// those files write it. A read sees the newest content handed over for its file, whether written
// yet or not; a backup read and a removal wait for the writes before them. A write that fails is
// kept and tried again before every later one and at every flush, so a full disk that frees up
// loses nothing, even of an owner that saves rarely. The first failure after everything was written
// is told once, on the main thread: ReportFailures raises OnSavingFailed.
//
// Every call is made from one thread, the main one. The files underneath are used by the worker,
// and by the main thread only for a file with no write pending, or once a flush has left the
// worker nothing to do.
class SaveWriter final : public StoreFiles {
 public:
  explicit SaveWriter(StoreFiles& files);
  // Flushes, then stops the worker.
  ~SaveWriter() override;
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  std::optional<StoreDictionary> Read(const std::filesystem::path& file) override;
  std::optional<StoreDictionary> ReadBackup(const std::filesystem::path& file) override;
  // Takes a copy of the content and returns at once: true, as a failure is told through
  // OnSavingFailed and the content kept until it could be written.
  bool Write(const std::filesystem::path& file, const StoreDictionary& dictionary) override;
  // The file's unwritten content is forgotten, so it is not written back later.
  bool Remove(const std::filesystem::path& file) override;

  // Returns once everything handed over was written, or failed and was tried once more: at quit,
  // and when the app goes to the background, where a phone may end it without another word.
  void Flush();
  // Once a frame, on the main thread: raises OnSavingFailed if saving has started to fail.
  void ReportFailures();

  Event<> OnSavingFailed;

 private:
  using Content = std::shared_ptr<const StoreDictionary>;
  struct Job {
    enum class Kind { Write, Remove, Retry } kind = Kind::Retry;
    std::filesystem::path file;
    Content content;                      // what a write writes
    std::promise<bool>* done = nullptr;   // told the outcome, for a caller that waits
  };

  bool Wait(Job job);
  void Hand(Job job);
  void Work();
  bool Carry(const Job& job);
  void RetryUnwritten();
  bool WriteOut(const std::filesystem::path& file, const Content& content);

  StoreFiles& files_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  // The newest content handed over for each file that is not on disk yet: queued, being written,
  // or failed. Reads are answered from here, and a file named here is the worker's alone.
  std::map<std::filesystem::path, Content> newest_;
  bool stopping_ = false;

  // The worker's own: what failed and waits for the next try, and whether the failure was told.
  std::map<std::filesystem::path, Content> unwritten_;
  bool failureTold_ = false;
  // Set by the worker (release) when a spell of failures starts; taken by the frame (acquire).
  std::atomic<bool> failed_{false};

  std::thread worker_;  // last: it starts once everything above is ready
};

}  // namespace Platform
