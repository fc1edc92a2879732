/*
 * Checks an event that calls its listeners in the order they were added and removes them by
 * handle. A raise works on the list as it stood at the start, so listeners may add or remove
 * others, or themselves, while it runs. The last test does the same from a second thread.
 */
#include "platform/core/event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using Platform::Event;
using Platform::ListenerHandle;

TEST(Event, RaisingWithoutListenersDoesNothing) {
  Event<int> event;
  EXPECT_FALSE(event.HasListeners());
  event.Raise(3);
}

TEST(Event, CallsListenersInOrderOfAddingWithTheArguments) {
  Event<int, const std::string&> event;
  std::vector<std::string> calls;
  event.Add([&](int n, const std::string& text) { calls.push_back("a" + std::to_string(n) + text); });
  event.Add([&](int n, const std::string& text) { calls.push_back("b" + std::to_string(n) + text); });
  event.Raise(7, "x");
  EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(Event, RemovesExactlyTheListenerItsHandleNames) {
  Event<> event;
  std::vector<int> calls;
  const ListenerHandle first = event.Add([&] { calls.push_back(1); });
  event.Add([&] { calls.push_back(2); });
  EXPECT_TRUE(event.Remove(first));
  EXPECT_FALSE(event.Remove(first));
  // A default handle names no listener, so removing it changes nothing.
  EXPECT_FALSE(event.Remove(ListenerHandle{}));
  Event<> other;
  other.Add([] {});
  // This is the second listener added to the other event, just as the one still in this event was
  // its second. Handles that merely counted per event would match and remove it, and the final
  // check for 2 would fail.
  EXPECT_FALSE(event.Remove(other.Add([] {})));  // a handle of one event names nothing in another
  event.Raise();
  EXPECT_EQ(calls, std::vector<int>{2});
}

TEST(Event, ListenersMayChangeTheListWhileARaiseRuns) {
  Event<> event;
  std::vector<std::string> calls;
  ListenerHandle self;
  ListenerHandle later;
  // The handle is captured by reference because Add returns it after the lambda has been made; it
  // is filled by the time of the raise.
  self = event.Add([&] {
    calls.push_back("once");
    event.Remove(self);
    event.Add([&] { calls.push_back("added"); });
  });
  later = event.Add([&] { calls.push_back("later"); });

  event.Raise();  // the raise keeps the list it started with
  EXPECT_EQ(calls, (std::vector<std::string>{"once", "later"}));

  calls.clear();
  event.Remove(later);
  // "once" removed itself and "later" was removed above, so what remains is the listener added
  // during the first raise.
  event.Raise();
  EXPECT_EQ(calls, std::vector<std::string>{"added"});
}

TEST(Event, AddingAndRemovingOnOtherThreadsWhileRaising) {
  Event<int> event;
  std::atomic<long> sum = 0;
  event.Add([&](int n) { sum += n; });
  std::atomic<bool> done = false;
  std::thread churn([&] {
    for (int i = 0; i < 2000; ++i) {
      // These listeners add nothing to the sum; they just keep the list changing under the raises.
      // Each raise passes 1, so the sum counts the calls of the permanent listener.
      const ListenerHandle handle = event.Add([](int) {});
      event.Remove(handle);
    }
    done = true;
  });
  long raises = 0;
  while (!done) {
    event.Raise(1);
    ++raises;
  }
  churn.join();
  EXPECT_EQ(sum, raises);  // the permanent listener never missed a raise
}

}  // namespace
