// Frames with real UI elements: 200 images, texts and buttons laid out by the UI system, alone
// (CPU: layout, pointer, draw list) and over 50 lit meshes through the GL renderer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "content/UiKit.h"
#include "content/UiSprites.h"
#include "engine/backend/sdl/SdlFont.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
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

void BuildFiftyMeshes(eng::Scene& scene) {
  auto* cam = scene.CreateObject("Main Camera");
  cam->transform().localPosition = {0, 0, -14};
  cam->AddComponent<eng::Camera>()->fieldOfView = 50.0f;
  scene.CreateObject("Light")->AddComponent<eng::Light>();
  std::shared_ptr<eng::Mesh> meshes[3] = {eng::MeshBuilder::Sphere(0.5f, 32, 16), eng::MeshBuilder::Nail(),
                                          eng::MeshBuilder::Box({0.8f, 0.8f, 0.8f})};
  for (int i = 0; i < 50; ++i) {
    auto mat = std::make_shared<eng::Material>("Standard");
    mat->SetMainColor(eng::Color(0.5f + 0.01f * i, 0.6f, 0.8f - 0.01f * i, 1));
    auto* obj = scene.CreateObject("Mesh" + std::to_string(i));
    obj->transform().localPosition = {(i % 5) * 1.6f - 3.2f, (i / 5) * 1.4f - 6.3f, 0};
    obj->AddComponent<eng::MeshRenderer>(meshes[i % 3], mat);
  }
}

void SetUp(eng::Runtime& rt, bool withMeshes) {
  RegisterUiSprites(rt.assets());
  if (auto font = eng::SdlFont::Create()) eng::Fonts::Set(font);
  eng::UiSystem::Install(rt);
  rt.scenes().Register("Bench", [withMeshes](eng::Scene& s) {
    if (withMeshes) BuildFiftyMeshes(s);
    BuildUi(s);
  });
  rt.scenes().LoadSceneNow("Bench");
  rt.input().SetScreenSize(540, 960);
}

// CPU side: a frame of the UI system (layout, pointer, draw list) for 200 elements.
void BM_UiFrame200Elements(benchmark::State& state) {
  eng::Runtime rt(Quiet());
  SetUp(rt, false);
  auto* source = rt.world().FindSystem<eng::UiDrawSource>();
  eng::UiDrawList list;
  rt.Frame(1.0f / 60.0f);
  for (auto _ : state) {
    rt.Frame(1.0f / 60.0f);
    list.Clear();
    source->CollectDrawList(list);
    benchmark::DoNotOptimize(list.batches.size());
  }
  state.counters["batches"] = static_cast<double>(list.batches.size());
}
BENCHMARK(BM_UiFrame200Elements)->Unit(benchmark::kMicrosecond);

// The whole frame in the window: 50 lit meshes and the 200 elements, on whatever GL is here.
void BM_RenderFrame50Meshes200UiElements(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  eng::Runtime rt(Quiet());
  rt.time().targetFrameRate = 0;  // no pacing: measure the work
  auto platform = std::make_unique<eng::SdlPlatform>();
  if (!platform->Init(rt, eng::PlatformOptions{})) {
    state.SkipWithError("no OpenGL here (set DISPLAY or SDL_VIDEODRIVER=offscreen)");
    return;
  }
  SetUp(rt, true);
  for (int i = 0; i < 3; ++i) {  // uploads, text rasterising, shader warm-up
    platform->PumpEvents(rt);
    rt.Frame(1.0f / 60.0f);
    platform->Render(rt);
  }
  for (auto _ : state) {
    platform->PumpEvents(rt);
    rt.Frame(1.0f / 60.0f);
    platform->Render(rt);
    benchmark::DoNotOptimize(platform->Capture({0, 0, 1, 1}));  // waits for the GL to finish
  }
  platform->Shutdown();
}
BENCHMARK(BM_RenderFrame50Meshes200UiElements)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
