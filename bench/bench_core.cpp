// Frame cost of the component lifecycle: 10,000 objects with two updating components each.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Runtime.h"

namespace {

struct Spinner : eng::ComponentOf<Spinner> {
  float angle = 0.0f;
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

}  // namespace
