// Multicast events: adding and removing handlers, also while the event is being raised.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

namespace {

// Raises events on member functions, plain lambdas and lambdas tied to an owner, and reads from a
// log which of them ran and in what order. A handler owned by a component goes when the component
// is destroyed, and one added while a runtime is alive goes with that run. A handler added outside
// any run stays until it is removed. One event is static and shared between tests, so each test
// that uses it has to leave it empty.
struct Listener {
  std::vector<int>* log;
  int id;
  // Packs receiver and value into one number: listener 2 receiving 5 logs 205.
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
  // The first Remove already took it out, so there is nothing left to find.
  EXPECT_FALSE(e.Remove(&a, &Listener::OnValue));
  e.Invoke(6);
  EXPECT_EQ(log, (std::vector<int>{105, 205, 206}));
}

TEST(Event, ReentrancyIsWellDefined) {
  std::vector<std::string> log;
  eng::Event<> e;
  // The first handler captures this by reference before the id exists. It is filled in below,
  // ahead of the raise that reads it.
  eng::HandlerId second = 0;
  e.Add([&] {
    log.push_back("first");
    e.Remove(second);                            // not yet reached: must not run
    e.Add([&] { log.push_back("added"); });      // joins from the next raise
  });
  second = e.Add([&] { log.push_back("second"); });
  e.Add([&] {
    log.push_back("third");
    // The limit ends the recursion: the outer raise gets here with two entries and raises again,
    // the inner one with four and does not.
    if (log.size() < 4) e.Invoke();              // raising from inside a handler
  });
  e.Invoke();
  // The outer raise logs first and third. The inner one logs first, third and the handler added by
  // the outer pass. Handlers added during a raise are not called by that same raise, so "added"
  // appears once.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "third", "first", "third", "added"}));
  EXPECT_EQ(e.Count(), 4);  // first, third and the two added ones
}

TEST(Event, CopiesStartEmptyAndEmptyEventsRaiseSafely) {
  eng::Event<int, float> e;
  int calls = 0;
  e.Add([&](int, float) { ++calls; });
  // Subscriptions stay with the event they were made on, so the copy has no handlers to call.
  eng::Event<int, float> copy = e;
  copy.Invoke(1, 2.0f);
  EXPECT_EQ(calls, 0);
  e.Invoke(1, 2.0f);
  EXPECT_EQ(calls, 1);
}

// --- subscriptions that outlive what they call into ---------------------------------------------

struct Board {
  static inline eng::Event<int> ScoreChanged;  // outlives every run of the game
  eng::Event<int> changed;
};

class Listener2 : public eng::ComponentOf<Listener2> {
 public:
  std::vector<int>* seen = nullptr;
  void OnScore(int v) { seen->push_back(v); }
};

eng::RuntimeSettings Quiet() {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  return s;
}

struct OwnerDiesCase {
  std::string name;
  bool staticEvent;
  bool lambdaWithOwner;  // Add(owner, lambda) rather than Add(this, &T::M)
};
// Lets GoogleTest print the case's name in place of its raw bytes.
void PrintTo(const OwnerDiesCase& c, std::ostream* os) { *os << c.name; }

class EventOwnerDies : public ::testing::TestWithParam<OwnerDiesCase> {};

TEST_P(EventOwnerDies, TheHandlerDropsItselfWithoutARemove) {
  eng::Runtime rt(Quiet());
  Board board;
  // Both kinds of event go through the same steps; only the lifetime of the event differs.
  eng::Event<int>& event = GetParam().staticEvent ? Board::ScoreChanged : board.changed;
  std::vector<int> seen;
  auto* listener = rt.scene().CreateObject("listener")->AddComponent<Listener2>();
  listener->seen = &seen;
  if (GetParam().lambdaWithOwner) {
    // The lambda holds a raw pointer. Passing the listener as owner is what ties the handler to
    // its life.
    event.Add(listener, [listener](int v) { listener->OnScore(v); });
  } else {
    event.Add(listener, &Listener2::OnScore);
  }
  event.Invoke(1);
  eng::Destroy(listener->gameObject());  // no Remove in its OnDestroy
  // Destruction completes within the frame, so the second raise comes after it.
  rt.Frame(0.1f);
  event.Invoke(2);
  EXPECT_EQ(seen, std::vector<int>{1});
  // The dead handler is removed and not just skipped. For the static event this also leaves it
  // empty for the next case.
  EXPECT_TRUE(event.Empty());
}

INSTANTIATE_TEST_SUITE_P(Table, EventOwnerDies,
                         ::testing::Values(OwnerDiesCase{"InstanceEventMember", false, false},
                                           OwnerDiesCase{"InstanceEventLambda", false, true},
                                           OwnerDiesCase{"StaticEventMember", true, false},
                                           OwnerDiesCase{"StaticEventLambda", true, true}),
                         [](const auto& info) { return info.param.name; });

TEST(Event, RemoveAllDropsEveryHandlerOfAnOwner) {
  eng::Runtime rt(Quiet());
  std::vector<int> seen;
  auto* listener = rt.scene().CreateObject("listener")->AddComponent<Listener2>();
  listener->seen = &seen;
  Board board;
  board.changed.Add(listener, &Listener2::OnScore);
  board.changed.Add(listener, [&seen](int v) { seen.push_back(-v); });
  board.changed.Add([&seen](int v) { seen.push_back(100 + v); });
  // Both owned handlers go, the member and the lambda. The ownerless one remains and turns 1 into
  // 101.
  board.changed.RemoveAll(listener);
  board.changed.Invoke(1);
  EXPECT_EQ(seen, std::vector<int>{101});
}

TEST(Event, AStaticEventStopsCallingIntoARunThatHasEnded) {
  std::vector<int> seen;
  Listener plain{&seen, 1};  // not a scene object: lives past the run here
  // Added before any runtime exists, so it belongs to no run and hears all three raises: 901, 902
  // and 903.
  eng::HandlerId outside = Board::ScoreChanged.Add([&](int v) { seen.push_back(900 + v); });
  {
    eng::Runtime rt(Quiet());
    Board::ScoreChanged.Add([&](int v) { seen.push_back(v); });
    Board::ScoreChanged.Add(&plain, &Listener::OnValue);
    Board::ScoreChanged.Invoke(1);
  }
  Board::ScoreChanged.Invoke(2);
  {
    eng::Runtime next(Quiet());  // a new run does not revive the old run's handlers
    Board::ScoreChanged.Invoke(3);
  }
  // Made outside any run, a handler stays until removed.
  EXPECT_EQ(seen, (std::vector<int>{901, 1, 101, 902, 903}));
  EXPECT_EQ(Board::ScoreChanged.Count(), 1);
  // The event is static, so a handler left here would reach into this test's dead locals from a
  // later test.
  Board::ScoreChanged.Remove(outside);
}

TEST(Event, AHandlerMayFreeTheObjectHoldingTheEvent) {
  auto board = std::make_unique<Board>();
  std::vector<std::string> log;
  board->changed.Add([&](int) {
    log.push_back("first frees the board");
    // This destroys the event in the middle of its own raise. The raise must work from something
    // that outlives the event, since the second handler still has to run.
    board.reset();
  });
  board->changed.Add([&](int v) { log.push_back("second " + std::to_string(v)); });
  board->changed.Invoke(7);
  EXPECT_EQ(log, (std::vector<std::string>{"first frees the board", "second 7"}));
}

}  // namespace

