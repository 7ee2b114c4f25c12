// Delayed and repeating calls, and timed sequences, on simulated game time.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"

namespace {

// Keeps expected log output, such as the exception thrown in the last test, off stderr.
eng::RuntimeSettings Quiet() {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  return s;
}

// Empty on purpose: timers belong to a component, so the tests need one to own them.
struct Host : eng::ComponentOf<Host> {};

TEST(Timers, RepeatingCallFirstRunsAfterItsDelayThenEveryPeriodUntilCancelledFromInside) {
  eng::Runtime rt(Quiet());
  auto* host = rt.scene().CreateObject("host")->AddComponent<Host>();
  std::vector<double> runs;
  // Due at 2.0, 2.1, 2.2, 2.3 and 2.4 s. The fifth run cancels the call from inside its own
  // callback, so the entry must survive being removed while it runs.
  host->InvokeRepeating("MyUpdate", 2.0f, 0.1f, [&] {
    runs.push_back(rt.time().time);
    if (runs.size() == 5) host->CancelInvoke("MyUpdate");
  });
  rt.RunSeconds(1.95f);  // the last frame ends before 2 s
  EXPECT_TRUE(runs.empty());
  // Ends near 4.95 s, which leaves time for about 25 more runs if the cancel had not worked.
  rt.RunSeconds(3.0f);
  ASSERT_EQ(runs.size(), 5u);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    // Each run happens in the first frame at or after its due time (frames are 1/60 s).
    EXPECT_GE(runs[i] + 1e-6, 2.0 + 0.1 * i);
    // With i = 3 the run is due at 2.3 s and must come before about 2.317 s. The 1e-6 absorbs
    // rounding in the summed frame times.
    EXPECT_LT(runs[i], 2.0 + 0.1 * i + 1.0 / 60.0 + 1e-6);
  }
  EXPECT_FALSE(host->IsInvoking("MyUpdate"));
}

TEST(Timers, CancelByNameStopsOnlyThatCallAndDisablingStopsAll) {
  eng::Runtime rt(Quiet());
  auto* host = rt.scene().CreateObject("host")->AddComponent<Host>();
  int a = 0, b = 0;
  host->InvokeRepeating("A", 0.0f, 0.1f, [&] { ++a; });
  host->InvokeRepeating("B", 0.0f, 0.1f, [&] { ++b; });
  rt.RunSeconds(0.25f);
  host->CancelInvoke("A");
  int aAtCancel = a;
  rt.RunSeconds(0.5f);
  EXPECT_EQ(a, aAtCancel);
  EXPECT_GT(b, aAtCancel);
  // Deactivating the object drops its timers instead of pausing them, so b stays at bAtDisable
  // even after the object is active again.
  host->gameObject()->SetActive(false);
  EXPECT_FALSE(host->IsInvoking());
  int bAtDisable = b;
  host->gameObject()->SetActive(true);
  rt.RunSeconds(0.5f);
  EXPECT_EQ(b, bAtDisable);
}

TEST(Timers, OneShotRunsOnceAndDestroyedOwnerNeverRuns) {
  eng::Runtime rt(Quiet());
  auto* host = rt.scene().CreateObject("host")->AddComponent<Host>();
  auto* doomed = rt.scene().CreateObject("doomed")->AddComponent<Host>();
  int once = 0, never = 0;
  host->Invoke("ShowHT", 1.0f, [&] { ++once; });
  doomed->Invoke("x", 0.5f, [&] { ++never; });
  // Destroyed before a single frame has run, so the call due at 0.5 s loses its owner first.
  eng::Destroy(doomed->gameObject());
  rt.RunSeconds(3.0f);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(never, 0);
}

TEST(Timers, ATimerThatDestroysAnotherObjectStopsThatObjectsDueTimersInTheSameFrame) {
  eng::Runtime rt(Quiet());
  auto* killer = rt.scene().CreateObject("killer")->AddComponent<Host>();
  auto* victim = rt.scene().CreateObject("victim")->AddComponent<Host>();
  int victimRuns = 0;
  // Both calls fall due at 0.5 s, and this one is registered first. The tick must be dropped
  // although it was already due when the frame began.
  killer->Invoke("kill", 0.5f, [victim] { eng::Destroy(victim->gameObject()); });
  victim->InvokeRepeating("tick", 0.5f, 0.1f, [&] { ++victimRuns; });  // due in the same frame
  rt.RunSeconds(1.0f);
  EXPECT_EQ(victimRuns, 0);
  EXPECT_EQ(rt.scene().Find("victim"), nullptr);
}

TEST(Timers, RunSecondsAndRunUntilEndInRealTimeWhileTheGameIsPaused) {
  eng::Runtime rt(Quiet());
  auto* host = rt.scene().CreateObject("host")->AddComponent<Host>();
  int runs = 0;
  host->Invoke("never", 0.1f, [&] { ++runs; });
  rt.time().timeScale = 0.0f;
  rt.RunSeconds(1.0f);
  EXPECT_NEAR(rt.time().unscaledTime, 1.0, 1.0 / 60 + 1e-6);
  EXPECT_DOUBLE_EQ(rt.time().time, 0.0);
  // The condition never holds, so only the limit of 0.5 s ends the loop. It has to count unscaled
  // time, because game time is stopped and would never reach it.
  EXPECT_FALSE(rt.RunUntil([] { return false; }, 0.5f));
  // Two runs in a row may each overshoot by up to a frame, hence the wider tolerance of 2/60.
  EXPECT_NEAR(rt.time().unscaledTime, 1.5, 2.0 / 60 + 1e-6);
  EXPECT_EQ(runs, 0);  // game time stood still: the timer waits
  rt.time().timeScale = 1.0f;
  rt.RunSeconds(0.2f);
  EXPECT_EQ(runs, 1);
}

class Sequencer : public eng::ComponentOf<Sequencer> {
 public:
  std::vector<std::string> steps;
  bool gate = false;
  // Records a step on each side of every wait, so the length of steps shows how far the sequence
  // has come. Awaiting Inner() holds this sequence until the inner one has finished.
  eng::Coroutine Run() {
    steps.push_back("begin@" + std::to_string(time().frameCount));
    co_await eng::WaitForSeconds{1.0f};
    steps.push_back("after 1s");
    co_await eng::NextFrame{};
    steps.push_back("next frame");
    co_await eng::WaitUntil{[this] { return gate; }};
    steps.push_back("gate open");
    co_await Inner();
    steps.push_back("end");
  }
  eng::Coroutine Inner() {
    steps.push_back("inner");
    co_await eng::WaitForSeconds{0.5f};
    steps.push_back("inner done");
  }
};

TEST(Sequences, WaitsOfSecondsFramesConditionsAndInnerSequences) {
  eng::Runtime rt(Quiet());
  auto* seq = rt.scene().CreateObject("s")->AddComponent<Sequencer>();
  // Brings frameCount to 1, which is the number expected in "begin@1".
  rt.Frame(1.0f / 60);
  auto id = seq->StartCoroutine(seq->Run());
  EXPECT_EQ(seq->steps, std::vector<std::string>{"begin@1"});  // runs at once up to its first wait
  rt.RunSeconds(0.98f);
  EXPECT_EQ(seq->steps.size(), 1u);
  // About 1.08 s in total, enough to pass the 1 s wait and still have a frame left for NextFrame.
  rt.RunSeconds(0.1f);
  EXPECT_EQ(seq->steps.size(), 3u);  // "after 1s", then "next frame" a frame later
  rt.RunSeconds(1.0f);
  EXPECT_EQ(seq->steps.size(), 3u);  // gate closed
  seq->gate = true;
  // One frame is enough to see the open gate, record "gate open" and enter Inner() up to its own
  // wait.
  rt.Frame(1.0f / 60);
  EXPECT_EQ(seq->steps.back(), "inner");
  EXPECT_TRUE(seq->IsCoroutineRunning(id));
  rt.RunSeconds(0.6f);
  EXPECT_EQ(seq->steps.back(), "end");
  EXPECT_FALSE(seq->IsCoroutineRunning(id));
}

TEST(Sequences, DisablingStopsTheSequenceAndItCanBeRestarted) {
  eng::Runtime rt(Quiet());
  auto* seq = rt.scene().CreateObject("s")->AddComponent<Sequencer>();
  rt.Frame(1.0f / 60);
  seq->StartCoroutine(seq->Run());
  // No frame runs between the two calls, so the sequence must be stopped by the disabling itself.
  seq->SetEnabled(false);
  seq->SetEnabled(true);
  rt.RunSeconds(2.0f);
  EXPECT_EQ(seq->steps.size(), 1u);  // stopped at its first wait, never resumed
  // A new sequence starts from the top. The steps are then "begin" twice, "after 1s" and "next
  // frame", four in all, and it stops at the closed gate.
  seq->StartCoroutine(seq->Run());
  rt.RunSeconds(1.1f);
  EXPECT_EQ(seq->steps.size(), 4u);
  EXPECT_EQ(seq->steps[2], "after 1s");
}

TEST(Sequences, AnExceptionInsideIsLoggedAndEndsOnlyThatSequence) {
  eng::Runtime rt(Quiet());
  struct Thrower : eng::ComponentOf<Thrower> {
    eng::Coroutine Run() {
      co_await eng::NextFrame{};
      throw std::runtime_error("brush missing");
    }
  };
  auto* t = rt.scene().CreateObject("t")->AddComponent<Thrower>();
  rt.Frame(1.0f / 60);
  auto id = t->StartCoroutine(t->Run());
  // The throw comes after a wait, so it happens while the runtime is running frames. RunFrames
  // must still return normally.
  rt.RunFrames(3);
  EXPECT_FALSE(t->IsCoroutineRunning(id));
  EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Exception, "brush missing"));
}

}  // namespace
