#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Platform {

// Names one listener of one event, so exactly that listener can be removed again.
// The default value names no listener.
struct ListenerHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(ListenerHandle, ListenerHandle) = default;
};

namespace EventDetail {
// Handles are unique across all events, so a handle of one event can never remove a listener of another.
inline std::uint64_t NewListenerId() {
  static std::atomic<std::uint64_t> lastId{0};
  return lastId.fetch_add(1, std::memory_order_relaxed) + 1;
}
}  // namespace EventDetail

// A multicast event. Raising calls every listener added before the raise began, in the order they
// were added; with no listener it does nothing.
//
// The listener list is copy-on-write: a raise works on the list as it was when it started, so a
// listener may add or remove listeners (itself included) while it runs. A listener removed during a
// raise is still called by that raise if it had not been reached yet, as with multicast delegates;
// one added during a raise is first called by the next raise. Add, Remove and Raise may be called
// from different threads; the lock only guards the swap of the list pointer and is never held while
// a listener runs.
template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  ListenerHandle Add(Listener listener) {
    std::lock_guard lock(mutex_);
    const ListenerHandle handle{EventDetail::NewListenerId()};
    auto next = std::make_shared<List>(*listeners_);
    next->push_back(Entry{handle, std::move(listener)});
    listeners_ = std::move(next);
    return handle;
  }

  // Returns false when the handle names no current listener (already removed, or of another event).
  bool Remove(ListenerHandle handle) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<List>(*listeners_);
    const auto erased = std::erase_if(*next, [handle](const Entry& entry) { return entry.handle == handle; });
    if (erased == 0) return false;
    listeners_ = std::move(next);
    return true;
  }

  void Raise(Args... args) const {
    const std::shared_ptr<const List> listeners = Snapshot();  // keeps the list alive through the calls
    for (const Entry& entry : *listeners) entry.listener(args...);
  }

  bool HasListeners() const { return !Snapshot()->empty(); }

 private:
  struct Entry {
    ListenerHandle handle;
    Listener listener;
  };
  using List = std::vector<Entry>;

  std::shared_ptr<const List> Snapshot() const {
    std::lock_guard lock(mutex_);
    return listeners_;
  }

  mutable std::mutex mutex_;
  std::shared_ptr<const List> listeners_ = std::make_shared<const List>();
};

}  // namespace Platform
