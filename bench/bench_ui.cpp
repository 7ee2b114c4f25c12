// Frames with real UI elements: 200 images, texts and buttons laid out by the UI system, alone
// (CPU: layout, pointer, draw list) and over 50 lit meshes through the GL renderer.
#include <benchmark/benchmark.h>

#include "bench/BenchScenes.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/ui/UiKit.h"
#include "content/ui/UiSprites.h"
#include "engine/backend/sdl/SdlFont.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace {

eng::RuntimeSettings Quiet() {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  return s;
}

// 200 elements in 40 rows: per row a rounded panel, a filled bar, a circle, a label and a button
// (which itself holds a label): 50 texts among them.
void BuildUi(eng::Scene& scene) {
  using namespace ui;
  eng::GameObject* canvas = Canvas(scene, "BenchCanvas");
  for (int row = 0; row < 40; ++row) {
    const float y = -40.0f - row * 46.0f;
    const glm::vec2 top{0.5f, 1.0f};
    Panel(canvas, "Panel", {top, {1000, 42}, {0, y}}, palette::kCard, 20.0f);
    FillBar(canvas, "Bar", {top, {300, 24}, {-300, y}}, palette::kBarBack, palette::kMint)->fillAmount = row / 40.0f;
    Circle(canvas, "Dot", {top, {36, 36}, {-80, y}}, palette::kPeach);
    if (row % 4 == 0) {
      Button(canvas, "Button", "Buy", {top, {220, 40}, {380, y}}, palette::kPink, false, 28);
    } else {
      Label(canvas, "Label", "Level " + std::to_string(row), 30, palette::kPlum, {top, {260, 40}, {150, y}});
    }
  }
}

void SetUp(eng::Runtime& rt, bool withMeshes) {
  RegisterUiSprites(rt.assets());
  if (auto font = eng::SdlFont::Create()) eng::Fonts::Set(font);
  eng::UiSystem::Install(rt);
  rt.scenes().Register("Bench", [withMeshes](eng::Scene& s) {
    if (withMeshes) bench::BuildFiftyLitMeshes(s);
    BuildUi(s);
  });
  rt.scenes().LoadSceneNow("Bench");
  rt.input().SetScreenSize(540, 960);
}

// CPU side: frames of the UI system (layout, pointer, draw list) for 200 elements, with
// `change` run before each frame.
template <class Change>
void RunUiFrames(benchmark::State& state, Change change) {
  eng::Runtime rt(Quiet());
  SetUp(rt, false);
  auto* source = rt.world().FindSystem<eng::UiDrawSource>();
  auto* ui = eng::UiSystem::Find(rt);
  eng::UiDrawList list;
  rt.Frame(1.0f / 60.0f);
  const auto passes = ui->layoutPassCount();
  int frame = 0;
  for (auto _ : state) {
    change(rt, frame++);
    rt.Frame(1.0f / 60.0f);
    list.Clear();
    source->CollectDrawList(list);
    benchmark::DoNotOptimize(list.batches.size());
  }
  state.counters["batches"] = static_cast<double>(list.batches.size());
  state.counters["layouts/frame"] = static_cast<double>(ui->layoutPassCount() - passes) / std::max(1, frame);
}

eng::GameObject* FindInCanvas(eng::Runtime& rt, const std::string& name) {
  for (eng::GameObject* root : rt.scene().roots()) {
    if (eng::Transform* t = root->transform().FindDeep(name)) return t->gameObject();
  }
  return nullptr;
}

// Nothing changes: the UI is checked, not rebuilt.
void BM_UiFrame200Elements(benchmark::State& state) {
  RunUiFrames(state, [](eng::Runtime&, int) {});
}
BENCHMARK(BM_UiFrame200Elements)->Unit(benchmark::kMicrosecond);

// One element moves every frame (a tweened panel): a layout pass and a new draw list.
void BM_UiFrame200ElementsOneMoving(benchmark::State& state) {
  eng::GameObject* moving = nullptr;
  RunUiFrames(state, [&](eng::Runtime& rt, int frame) {
    if (!moving) moving = FindInCanvas(rt, "Dot");
    moving->transform().localPosition.x = -80.0f + static_cast<float>(frame % 100);
  });
}
BENCHMARK(BM_UiFrame200ElementsOneMoving)->Unit(benchmark::kMicrosecond);

// One bar fills every frame (a timer): only the draw list is rebuilt.
void BM_UiFrame200ElementsOneFilling(benchmark::State& state) {
  eng::Image* bar = nullptr;
  RunUiFrames(state, [&](eng::Runtime& rt, int frame) {
    if (!bar) bar = FindInCanvas(rt, "Bar")->GetComponent<eng::Image>();
    bar->fillAmount = static_cast<float>(frame % 100) / 100.0f;
  });
}
BENCHMARK(BM_UiFrame200ElementsOneFilling)->Unit(benchmark::kMicrosecond);

// The whole frame in the window: 50 lit meshes and the 200 elements, on whatever GL is here.
void BM_RenderFrame50Meshes200UiElements(benchmark::State& state) {
  eng::Runtime rt(Quiet());
  bench::TimeGlFrames(state, rt, [&] { SetUp(rt, true); });
}
BENCHMARK(BM_RenderFrame50Meshes200UiElements)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
