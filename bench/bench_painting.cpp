// Painting costs on the CPU: a 60-dab soft stroke per frame on a 1024 x 1024 paint texture (in
// uv space, and with a world-space brush on the nail mesh), the blur brush, laying a texture over
// the nail once, ray hits, and measuring coverage of a 1024 x 1024 texture.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/hand/NailPlateBuilder.h"
#include "engine/core/Runtime.h"
#include "engine/painting/MeshRaycast.h"
#include "engine/painting/PaintCanvas.h"
#include "engine/painting/PaintableMesh.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/painting/TexelMap.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace {

eng::RuntimeSettings Quiet() {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  return s;
}

eng::Brush SoftBrush(eng::BrushSpace space, float radius) {
  eng::Brush b;
  b.blendMode = eng::BlendMode::Premultiplied;
  b.color = {0.9f, 0.2f, 0.4f, 1.0f};
  b.radius = radius;
  b.hardness = 3.0f;
  b.space = space;
  return b;
}

// One frame of a stroke: 60 dabs across the texture, then the single upload mark.
void BM_Stroke60UvDabs1024(benchmark::State& state) {
  eng::PaintCanvas canvas(std::make_shared<eng::Texture>(1024, 1024, eng::Color(0, 0, 0, 0)));
  const eng::Brush brush = SoftBrush(eng::BrushSpace::Uv, static_cast<float>(state.range(0)) / 1000.0f);
  int frame = 0;
  for (auto _ : state) {
    const float v = 0.1f + 0.8f * static_cast<float>(frame++ % 64) / 64.0f;
    for (int i = 0; i < 60; ++i) canvas.DabUv({0.1f + 0.8f * static_cast<float>(i) / 59.0f, v}, brush);
    benchmark::DoNotOptimize(canvas.Flush());
  }
  state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_Stroke60UvDabs1024)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

struct NailScene {
  NailScene(int size) : rt(Quiet()) {
    obj = rt.scene().CreateObject("nail");
    obj->AddComponent<eng::MeshRenderer>(NailPlateBuilder::Build(), std::make_shared<eng::Material>("Standard"));
    paint = obj->AddComponent<eng::PaintableTexture>();
    paint->SetSize(size, size);
    paint->Activate();
    mesh = obj->AddComponent<eng::PaintableMesh>();
    // Points along the middle of the nail, as a finger stroke from cuticle to tip would hit.
    for (int i = 0; i < 60; ++i) {
      const float y = 0.1f + 1.2f * static_cast<float>(i) / 59.0f;
      if (auto hit = mesh->Raycast({{0.0f, y, -5.0f}, {0, 0, 1}})) hits.push_back(*hit);
    }
  }
  eng::Runtime rt;
  eng::GameObject* obj;
  eng::PaintableTexture* paint;
  eng::PaintableMesh* mesh;
  std::vector<eng::MeshHit> hits;
};

void BM_Stroke60WorldDabsOnNail1024(benchmark::State& state) {
  NailScene scene(1024);
  const eng::Brush brush = SoftBrush(eng::BrushSpace::World, static_cast<float>(state.range(0)) / 1000.0f);
  scene.mesh->PaintAt(scene.hits.front(), brush);  // lays the texture over the nail once
  for (auto _ : state) {
    for (const auto& hit : scene.hits) scene.mesh->PaintAt(hit, brush);
    benchmark::DoNotOptimize(scene.paint->canvas().Flush());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(scene.hits.size()));
}
BENCHMARK(BM_Stroke60WorldDabsOnNail1024)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond);

// The blur pass: one dab of the blur brush (radius 0.2) per frame on the nail.
void BM_BlurDabOnNail(benchmark::State& state) {
  NailScene scene(static_cast<int>(state.range(0)));
  eng::Brush blur = SoftBrush(eng::BrushSpace::World, 0.2f);
  blur.blendMode = eng::BlendMode::Blur;
  blur.hardness = 1000000.0f;
  const auto& hit = scene.hits[scene.hits.size() / 2];
  scene.mesh->PaintAt(hit, blur);
  for (auto _ : state) {
    scene.mesh->PaintAt(hit, blur);
    benchmark::DoNotOptimize(scene.paint->canvas().Flush());
  }
}
BENCHMARK(BM_BlurDabOnNail)->Arg(128)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_TexelMapBuildNail(benchmark::State& state) {
  auto nail = NailPlateBuilder::Build();
  const int size = static_cast<int>(state.range(0));
  for (auto _ : state) {
    eng::TexelMap map;
    map.Build(nail, 0, size, size);
    benchmark::DoNotOptimize(map.coveredCount());
  }
}
BENCHMARK(BM_TexelMapBuildNail)->Arg(128)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_RaycastNail(benchmark::State& state) {
  auto nail = NailPlateBuilder::Build();
  int i = 0;
  for (auto _ : state) {
    const float y = 0.1f + 1.2f * static_cast<float>(i++ % 100) / 100.0f;
    benchmark::DoNotOptimize(eng::MeshRaycast::Raycast(*nail, glm::mat4(1.0f), {{0.0f, y, -5.0f}, {0, 0, 1}}));
  }
  state.counters["triangles"] = static_cast<double>(nail->triangleCount());
}
BENCHMARK(BM_RaycastNail)->Unit(benchmark::kMicrosecond);

eng::PaintCanvas HalfPainted1024() {
  eng::PaintCanvas canvas(std::make_shared<eng::Texture>(1024, 1024, eng::Color(0, 0, 0, 0)));
  eng::Brush brush = SoftBrush(eng::BrushSpace::Uv, 0.05f);
  for (int i = 0; i < 400; ++i) {
    canvas.DabUv({static_cast<float>(i % 20) / 20.0f, static_cast<float>(i / 20) / 40.0f}, brush);
  }
  return canvas;
}

// A full count of 1024 x 1024 texels, and every 4th texel in x and y.
void BM_Coverage1024(benchmark::State& state) {
  eng::PaintCanvas canvas = HalfPainted1024();
  eng::CoverageQuery q;
  q.stride = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(canvas.Coverage(q));
}
BENCHMARK(BM_Coverage1024)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// The same 60-dab stroke with coverage kept up to date as it goes.
void BM_Stroke60UvDabsTrackedCoverage1024(benchmark::State& state) {
  eng::PaintCanvas canvas(std::make_shared<eng::Texture>(1024, 1024, eng::Color(0, 0, 0, 0)));
  canvas.TrackCoverage({});
  const eng::Brush brush = SoftBrush(eng::BrushSpace::Uv, 0.04f);
  int frame = 0;
  for (auto _ : state) {
    const float v = 0.1f + 0.8f * static_cast<float>(frame++ % 64) / 64.0f;
    for (int i = 0; i < 60; ++i) canvas.DabUv({0.1f + 0.8f * static_cast<float>(i) / 59.0f, v}, brush);
    benchmark::DoNotOptimize(canvas.trackedCoverage().fraction());
    canvas.Flush();
  }
}
BENCHMARK(BM_Stroke60UvDabsTrackedCoverage1024)->Unit(benchmark::kMillisecond);

}  // namespace
