#include "platform/storage/save_writer.h"

#include <utility>

namespace Platform {

SaveWriter::SaveWriter(StoreFiles& files) : files_(files), worker_([this] { Work(); }) {}

SaveWriter::~SaveWriter() {
  Flush();
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

std::optional<StoreDictionary> SaveWriter::Read(const std::filesystem::path& file) {
  Content newest;
  {
    const std::lock_guard lock(mutex_);
    if (const auto found = newest_.find(file); found != newest_.end()) newest = found->second;
  }
  if (newest) return *newest;
  return files_.Read(file);
}

// The backup is the version the last write replaced, so that write is waited for; the worker has
// nothing left to do then, and the file is the main thread's for the read.
std::optional<StoreDictionary> SaveWriter::ReadBackup(const std::filesystem::path& file) {
  Flush();
  return files_.ReadBackup(file);
}

bool SaveWriter::Write(const std::filesystem::path& file, const StoreDictionary& dictionary) {
  Hand({Job::Kind::Write, file, std::make_shared<const StoreDictionary>(dictionary)});
  return true;
}

bool SaveWriter::Remove(const std::filesystem::path& file) { return Wait({Job::Kind::Remove, file, nullptr}); }

void SaveWriter::Flush() { Wait({Job::Kind::Retry, {}, nullptr}); }

void SaveWriter::ReportFailures() {
  if (failed_.exchange(false, std::memory_order_acquire)) OnSavingFailed.Raise();
}

bool SaveWriter::Wait(Job job) {
  std::promise<bool> done;
  std::future<bool> outcome = done.get_future();
  job.done = &done;
  Hand(std::move(job));
  return outcome.get();
}

void SaveWriter::Hand(Job job) {
  {
    const std::lock_guard lock(mutex_);
    if (job.kind == Job::Kind::Write) newest_.insert_or_assign(job.file, job.content);
    // Nothing is read until the removal is done: the caller waits for it.
    if (job.kind == Job::Kind::Remove) newest_.erase(job.file);
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void SaveWriter::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    const bool outcome = Carry(job);
    if (unwritten_.empty()) {
      failureTold_ = false;
    } else if (!failureTold_) {
      failureTold_ = true;
      failed_.store(true, std::memory_order_release);
    }
    if (job.done) job.done->set_value(outcome);
  }
}

bool SaveWriter::Carry(const Job& job) {
  switch (job.kind) {
    case Job::Kind::Write:
      unwritten_.erase(job.file);  // the new content replaces what the file had left unwritten
      RetryUnwritten();
      if (!WriteOut(job.file, job.content)) unwritten_.insert_or_assign(job.file, job.content);
      return true;
    case Job::Kind::Remove:
      unwritten_.erase(job.file);
      RetryUnwritten();
      return files_.Remove(job.file);
    case Job::Kind::Retry:
      RetryUnwritten();
      return unwritten_.empty();
  }
  return false;
}

void SaveWriter::RetryUnwritten() {
  std::erase_if(unwritten_, [this](const auto& file) { return WriteOut(file.first, file.second); });
}

bool SaveWriter::WriteOut(const std::filesystem::path& file, const Content& content) {
  if (!files_.Write(file, *content)) return false;
  const std::lock_guard lock(mutex_);
  // A newer content handed over meanwhile is still to be written.
  if (const auto found = newest_.find(file); found != newest_.end() && found->second == content) newest_.erase(found);
  return true;
}

}  // namespace Platform
