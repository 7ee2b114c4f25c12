// Frame cost of the component lifecycle: 10,000 objects with two updating components each; a frame
// walking 1,000 timers and 1,000 sequences; raising an event to 100 owner-bound handlers.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

namespace {

// Times whole frames and event raises, each benchmark on its own Runtime with stderr logging off.
// Objects are built before the timed loop, and the two frame benchmarks also run one untimed frame
// first, so start-up work stays out of the figures. Ticker serves both the timer and sequence run
// and the event run, counting in the same field.
struct Spinner : eng::ComponentOf<Spinner> {
  float angle = 0.0f;
  // With a deltaTime of 1/60 this adds 1.5 per frame.
  void Update() override { angle += 90.0f * time().deltaTime; }
};

struct Bobber : eng::ComponentOf<Bobber> {
  float phase = 0.0f;
  void Update() override {
    phase += time().deltaTime;
    transform().localPosition.y = std::sin(phase);
  }
};

void BM_FrameUpdate10kObjects(benchmark::State& state) {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  eng::Runtime rt(s);
  for (int i = 0; i < 10000; ++i) {
    auto* go = rt.scene().CreateObject("obj");
    go->AddComponent<Spinner>();
    go->AddComponent<Bobber>();
  }
  rt.Frame(1.0f / 60);  // starts
  for (auto _ : state) rt.Frame(1.0f / 60);
  state.counters["components"] = rt.world().liveComponentCount();
}
BENCHMARK(BM_FrameUpdate10kObjects)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

struct Ticker : eng::ComponentOf<Ticker> {
  int ticks = 0;
  void OnTick(int v) { ticks += v; }
  eng::Coroutine Loop() {
    for (;;) {
      ++ticks;
      // Suspends after one increment per resume; without it the endless loop would never hand
      // control back to the frame.
      co_await eng::NextFrame{};
    }
  }
};

void BM_FrameTimersAndSequences(benchmark::State& state) {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  eng::Runtime rt(s);
  for (int i = 0; i < 1000; ++i) {
    auto* t = rt.scene().CreateObject("ticker")->AddComponent<Ticker>();
    // The interval equals the frame step, so the timer falls due about once per frame. The lambda
    // keeps a raw pointer, so the Ticker must outlive its timer.
    t->InvokeRepeating("Tick", 0.0f, 1.0f / 60, [t] { ++t->ticks; });
  }
  rt.Frame(1.0f / 60);  // starts
  for (auto* go : rt.scene().roots()) {
    auto* t = go->GetComponent<Ticker>();
    t->StartCoroutine(t->Loop());
  }
  for (auto _ : state) rt.Frame(1.0f / 60);
}
BENCHMARK(BM_FrameTimersAndSequences)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_EventRaiseToOwnedHandlers(benchmark::State& state) {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  eng::Runtime rt(s);
  eng::Event<int> event;
  for (int i = 0; i < 100; ++i) {
    auto* t = rt.scene().CreateObject("listener")->AddComponent<Ticker>();
    event.Add(t, &Ticker::OnTick);
  }
  for (auto _ : state) event.Invoke(1);
  // Counts handler calls, not raises: 1,000 iterations report 100,000 items. The factor must match
  // the listener loop above.
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_EventRaiseToOwnedHandlers)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
