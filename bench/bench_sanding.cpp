// One sanding frame: the real sanding step on the work hand with a dirty nail of 60 flakes, the
// machine's tip sweeping over them (trigger contacts), the knocked flakes falling as dynamic
// bodies onto the mat, the bar filling and the dust flying. When the nail is clean the step is
// shown again (outside the timing) with a fresh one.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/hand/HandModel.h"
#include "content/sanding/SandingAssets.h"
#include "content/sanding/SandingStep.h"
#include "content/sounds/Sounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderUpdateSystem.h"
#include "engine/ui/Image.h"
#include "preparation/DirtParticles.h"
#include "preparation/SandingHandler.h"

namespace {

constexpr int kFlakes = 60;
constexpr float kFrame = 1.0f / 60.0f;

eng::RuntimeSettings Quiet() {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  return s;
}

struct SandingBench {
  eng::Runtime rt{Quiet()};
  SandingHandler* handler = nullptr;
  eng::GameObject* step = nullptr;
  eng::Transform* tip = nullptr;
  std::vector<glm::vec3> targets;
  std::size_t next = 0;

  SandingBench() {
    eng::Physics::Install(rt);
    eng::RenderUpdateSystem::Install(rt);
    RegisterSounds(rt.assets());
    sanding::RegisterSandingAssets(rt.assets());
    auto* root = rt.scene().CreateObject("GamePlayScene");
    HandModel hand = BuildHand(rt.scene(), 0, &root->transform());
    sanding::SandingStepObjects objects = sanding::BuildSandingStep(root, hand, -0.06f);
    handler = objects.handler;
    step = objects.step;
    tip = &objects.tip->transform();
    // One template of exactly 60 flakes.
    const HandFinger& finger = hand.fingers[HandModel::kWorkedFinger];
    sanding::NailPlate plate{hand.nailShape, finger.nailLength, finger.nailWidth, HandModel::kNailCurvature};
    sanding::DirtyNailRecipe recipe{"Bench", kFlakes, {eng::mathf::Rgb(196, 30, 58)}, 5};
    auto* holder = step->CreateChild("BenchTemplates");
    holder->SetActive(false);
    handler->sandNails = {sanding::BuildDirtyNail(holder, recipe, plate, sanding::kJumpScale)};
    auto* bar = rt.scene().CreateObject("ProgressFiller");
    bar->AddComponent<eng::Image>();
    handler->progressBar = bar;
    Show();
  }

  void Show() {
    step->SetActive(false);
    step->SetActive(true);
    rt.Frame(kFrame);
    targets.clear();
    for (DirtParticles* bit : handler->sandNail->GetComponentsInChildren<DirtParticles>()) {
      targets.push_back(bit->transform().position());
    }
    next = 0;
  }

  // The tip moves on to the next flake; the machine slides with it.
  void Frame() {
    const glm::vec3 offset = handler->tool->position() - tip->position();
    handler->tool->SetPosition(targets[next % targets.size()] + offset);
    ++next;
    rt.Frame(kFrame);
  }
};

void BM_SandingFrame(benchmark::State& state) {
  SandingBench bench;
  int nails = 0;
  for (auto _ : state) {
    if (bench.handler->SANDING_DONE || bench.next >= 3 * bench.targets.size()) {
      nails += bench.handler->SANDING_DONE ? 1 : 0;
      state.PauseTiming();
      bench.Show();
      state.ResumeTiming();
    }
    bench.Frame();
  }
  // Nails sanded clean: shows the frames really knock the flakes off.
  state.counters["nails"] = nails;
}
BENCHMARK(BM_SandingFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
