// The customers' cost: a customer arriving (the template copied and dressed) happens on the hub's
// entry frame, and two customers animating (one leaving while the next walks in) on every
// hub frame.
#include <benchmark/benchmark.h>

#include "content/customers/CustomerSpot.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "hub/CharacterHandler.h"

namespace {

eng::RuntimeSettings Quiet() {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  return s;
}

void BM_CustomerArrives(benchmark::State& state) {
  eng::Runtime rt(Quiet());
  CharacterHandler* handler = BuildCustomerSpot(rt.scene().CreateObject("Salon"), nullptr);
  for (auto _ : state) {
    eng::GameObject* customer = handler->SpawnCharacter();
    state.PauseTiming();
    eng::Destroy(customer);
    rt.Frame(1.0f / 60);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CustomerArrives)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_FrameTwoCustomersWalking(benchmark::State& state) {
  eng::Runtime rt(Quiet());
  CharacterHandler* handler = BuildCustomerSpot(rt.scene().CreateObject("Salon"), nullptr);
  handler->SpawnCharacter();
  handler->SpawnVipCharacter();
  rt.Frame(1.0f / 60);
  float t = 0.0f;
  for (auto _ : state) {
    rt.Frame(1.0f / 60);
    // Keep them walking in: start over before they reach the chair.
    if ((t += 1.0f / 60) > 3.0f) {
      state.PauseTiming();
      t = 0.0f;
      for (eng::Transform* c : handler->transform().children()) {
        if (auto* a = c->gameObject()->GetComponent<eng::Animator>()) a->Play("walk_in");
      }
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_FrameTwoCustomersWalking)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
