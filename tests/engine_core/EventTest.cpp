// Multicast events: adding and removing handlers, also while the event is being raised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace {

struct Listener {
  std::vector<int>* log;
  int id;
  void OnValue(int v) { log->push_back(id * 100 + v); }
};

TEST(Event, HandlersRunInOrderAndMemberHandlersAreRemovedByOwnerAndMethod) {
  std::vector<int> log;
  eng::Event<int> e;
  Listener a{&log, 1}, b{&log, 2};
  e.Add(&a, &Listener::OnValue);
  e.Add(&b, &Listener::OnValue);
  e.Invoke(5);
  EXPECT_TRUE(e.Remove(&a, &Listener::OnValue));
  EXPECT_FALSE(e.Remove(&a, &Listener::OnValue));
  e.Invoke(6);
  EXPECT_EQ(log, (std::vector<int>{105, 205, 206}));
}

TEST(Event, ReentrancyIsWellDefined) {
  std::vector<std::string> log;
  eng::Event<> e;
  eng::HandlerId second = 0;
  e.Add([&] {
    log.push_back("first");
    e.Remove(second);                            // not yet reached: must not run
    e.Add([&] { log.push_back("added"); });      // joins from the next raise
  });
  second = e.Add([&] { log.push_back("second"); });
  e.Add([&] {
    log.push_back("third");
    if (log.size() < 4) e.Invoke();              // raising from inside a handler
  });
  e.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "third", "first", "third", "added"}));
  EXPECT_EQ(e.Count(), 4);  // first, third and the two added ones
}

TEST(Event, CopiesStartEmptyAndEmptyEventsRaiseSafely) {
  eng::Event<int, float> e;
  int calls = 0;
  e.Add([&](int, float) { ++calls; });
  eng::Event<int, float> copy = e;
  copy.Invoke(1, 2.0f);
  EXPECT_EQ(calls, 0);
  e.Invoke(1, 2.0f);
  EXPECT_EQ(calls, 1);
}

}  // namespace

