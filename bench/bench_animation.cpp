// Frame cost of animation: 1,000 tweens running at once, and 100 animators playing a clip of
// eight curves on their children (half of them cross-fading at any time).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Runtime.h"

namespace {

// Keeps the log off stderr, where writing it would add to the timings and mix with the benchmark's
// output.
eng::RuntimeSettings Quiet() {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  return s;
}

// Measures a steady load: the tweens are created once, outside the timed loop, and loop without
// end, so each timed frame updates the same thousand. The index modulo 3 deals them out as 334
// moves, 333 scales and 333 setter tweens.
void BM_Frame1000Tweens(benchmark::State& state) {
  eng::Runtime rt(Quiet());
  for (int i = 0; i < 1000; ++i) {
    auto* go = rt.scene().CreateObject("coin" + std::to_string(i));
    // Mixed kinds, as a reward screen has: moves, scales, fades through a setter; all endless.
    switch (i % 3) {
      case 0:
        eng::Tweens::MoveLocal(go->transform(), {1.0f, 2.0f, 3.0f}, 1.0f).SetLoops(-1, eng::LoopType::Yoyo);
        break;
      case 1:
        eng::Tweens::Scale(go->transform(), 1.5f, 0.5f).SetEase(eng::Ease::OutBack).SetLoops(-1, eng::LoopType::Yoyo);
        break;
      default:
        // Both lambdas hold a plain pointer to the object, so it has to live as long as the tween
        // does.
        eng::Tweens::Float([go] { return go->transform().localPosition.y; },
                           [go](float v) { go->transform().localPosition.y = v; }, 4.0f, 0.7f)
            .SetLoops(-1)
            .SetLink(go);
        break;
    }
  }
  // One frame outside the timing, so the first update of the new tweens isn't measured.
  rt.Frame(1.0f / 60);
  for (auto _ : state) rt.Frame(1.0f / 60);
  // Read after the run as a check: a number below 1000 would mean that tweens ended and the frames
  // got cheaper.
  state.counters["tweens"] = eng::Tweens::ActiveCount();
}
// Runs the whole benchmark five times and prints only the statistics over the runs, such as mean
// and deviation.
BENCHMARK(BM_Frame1000Tweens)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Starting and finishing tweens is part of the cost too: 100 short pop-ins a frame.
void BM_Spawn100TweensPerFrame(benchmark::State& state) {
  eng::Runtime rt(Quiet());
  auto* go = rt.scene().CreateObject("badge");
  for (auto _ : state) {
    // A tween of 0.1 s lasts about six frames of 1/60 s, so a timed frame pays for starting a
    // hundred, moving those of the last few frames and ending the oldest.
    for (int i = 0; i < 100; ++i) eng::Tweens::Scale(go->transform(), 0.0f, 0.1f).From().SetEase(eng::Ease::OutBack);
    rt.Frame(1.0f / 60);
  }
}
BENCHMARK(BM_Spawn100TweensPerFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Builds two states with mirrored clips that fade into each other as "walkOut" flips. The binding
// paths, such as "Body/ArmL", must match the child names that BM_Frame100Animators creates.
std::shared_ptr<eng::AnimatorController> CustomerController() {
  const auto swing = [](float amplitude) {
    // Starts and ends at 0 with its peak halfway, so repeats of the clip join without a jump.
    return eng::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, amplitude, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
  };
  const auto clip = [&](const char* name, float amplitude) {
    auto c = std::make_shared<eng::AnimationClip>(name, true);
    c->AddCurve(eng::AnimationBinding::LocalPosition("", 2), eng::AnimationCurve::Linear(0, 0, 1, amplitude));
    c->AddCurve(eng::AnimationBinding::LocalEuler("Body", 1), swing(amplitude * 10));
    // With amplitude 1 the left arm peaks at 30 and the right at -30; walk_out passes -1 and swaps
    // them.
    c->AddCurve(eng::AnimationBinding::LocalEuler("Body/ArmL", 0), swing(amplitude * 30));
    c->AddCurve(eng::AnimationBinding::LocalEuler("Body/ArmR", 0), swing(-amplitude * 30));
    c->AddCurve(eng::AnimationBinding::LocalEuler("LegL", 0), swing(amplitude * 20));
    c->AddCurve(eng::AnimationBinding::LocalEuler("LegR", 0), swing(-amplitude * 20));
    c->AddCurve(eng::AnimationBinding::LocalScale("Body", 1), swing(0.05f));
    c->AddCurve(eng::AnimationBinding::LocalPosition("Body", 1), swing(0.1f));
    c->AddEvent(0.5f, "Step");
    return c;
  };
  auto ctl = std::make_shared<eng::AnimatorController>();
  ctl->AddParameter("walkOut", eng::AnimatorParameterType::Bool);
  ctl->AddState("walk_in", clip("walk_in", 1.0f));
  ctl->AddState("walk_out", clip("walk_out", -1.0f));
  ctl->AddTransition("walk_in", "walk_out").If("walkOut").Duration(0.5f);
  ctl->AddTransition("walk_out", "walk_in").IfNot("walkOut").Duration(0.5f);
  return ctl;
}

void BM_Frame100Animators(benchmark::State& state) {
  eng::Runtime rt(Quiet());
  auto ctl = CustomerController();
  std::vector<eng::Animator*> animators;
  for (int i = 0; i < 100; ++i) {
    auto* go = rt.scene().CreateObject("customer" + std::to_string(i));
    auto* body = go->CreateChild("Body");
    body->CreateChild("ArmL");
    body->CreateChild("ArmR");
    go->CreateChild("LegL");
    go->CreateChild("LegR");
    auto* a = go->AddComponent<eng::Animator>();
    a->SetController(ctl);
    // The handler does nothing, but with it the delivery of the clip's event is part of the
    // measured cost.
    a->SetEventHandler("Step", [] {});
    animators.push_back(a);
  }
  rt.Frame(1.0f / 60);
  int frame = 0;
  for (auto _ : state) {
    // Every 20 frames a tenth of the customers turn round: fades keep running.
    if (++frame % 20 == 0) {
      // The start index moves on with each turn: frame 20 flips animators 1, 11, 21 up to 91, and
      // frame 200 flips 0, 10, 20 up to 90. A fade of 0.5 s takes 30 frames, so the next ten start
      // before the last ten are through.
      for (std::size_t i = frame / 20 % 10; i < animators.size(); i += 10) {
        animators[i]->SetBool("walkOut", !animators[i]->GetBool("walkOut"));
      }
    }
    rt.Frame(1.0f / 60);
  }
}
BENCHMARK(BM_Frame100Animators)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
