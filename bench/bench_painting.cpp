// Painting costs on the CPU: a 60-dab soft stroke per frame on a 1024 x 1024 paint texture (in
// uv space, and with a world-space brush on the nail mesh), the blur brush, laying a texture over
// the nail once, ray hits, measuring coverage of a 1024 x 1024 texture; and the polish painting
// as the game runs it on its 128 x 128 texture: a brush dab, a blur pass along the nail and the
// screen painter's finger-to-uv lookup.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/hand/NailPlateBuilder.h"
#include "content/hand/NailShapes.h"
#include "content/painting/PaintingTuning.h"
#include "engine/core/Runtime.h"
#include "engine/painting/MeshRaycast.h"
#include "engine/painting/PaintCanvas.h"
#include "engine/painting/PaintableMesh.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/painting/TexelMap.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/painting/PaintBrush.h"
#include "engine/painting/SegmentPainter.h"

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

// ---- The polish painting as the game runs it: the 128 x 128 paint texture of the nail ----

// One dab of the polish brush (uv radius, soft edge) at points along the nail.
void BM_PolishDab128(benchmark::State& state) {
  using namespace painting_tuning;
  eng::PaintCanvas canvas(std::make_shared<eng::Texture>(kPaintTextureSize, kPaintTextureSize, eng::Color(0, 0, 0, 0)));
  eng::Brush brush = SoftBrush(eng::BrushSpace::Uv, kPaintRadius);
  brush.hardness = kPaintHardness;
  int i = 0;
  for (auto _ : state) {
    const float t = static_cast<float>(i++ % 64) / 64.0f;
    canvas.DabUv({0.2f + 0.6f * t, 0.1f + 0.8f * t}, brush);
  }
  benchmark::DoNotOptimize(canvas.Flush());
}
BENCHMARK(BM_PolishDab128)->Unit(benchmark::kMicrosecond);

// The blur pass along its segment: the blur brush pushed from the cuticle to the tip of a painted
// nail, every dab of the whole pass.
void BM_BlurPassAlongNail128(benchmark::State& state) {
  using namespace painting_tuning;
  eng::PaintCanvas canvas(std::make_shared<eng::Texture>(kPaintTextureSize, kPaintTextureSize, eng::Color(0, 0, 0, 0)));
  eng::Brush paint = SoftBrush(eng::BrushSpace::Uv, kPaintRadius);
  for (int i = 0; i < 12; ++i) canvas.LineUv({0.1f + 0.07f * i, 0.05f}, {0.1f + 0.07f * i, 0.95f}, paint);
  eng::Brush blur = SoftBrush(eng::BrushSpace::Uv, kBlurRadius);
  blur.blendMode = eng::BlendMode::Blur;
  blur.hardness = kBlurHardness;
  blur.blurKernel = kBlurKernel;
  int dabs = 0;
  for (auto _ : state) dabs = canvas.LineUv({0.5f, 0.0f}, {0.5f, 1.0f}, blur);
  benchmark::DoNotOptimize(canvas.Flush());
  state.counters["dabs"] = dabs;
}
BENCHMARK(BM_BlurPassAlongNail128)->Unit(benchmark::kMillisecond);

// One frame of the blur pass: the segment painter under the blur brush's markers, the brush
// having moved on by one frame of a brisk swipe (the nail's length in 18 frames).
void BM_BlurSegmentFrame128(benchmark::State& state) {
  using namespace painting_tuning;
  eng::Runtime rt(Quiet());
  auto* nail = rt.scene().CreateObject("nail");
  nail->AddComponent<eng::MeshRenderer>(MakeNailMesh(NailShape::Oval, 0.012f, 0.01f), std::make_shared<eng::Material>("Standard"));
  auto* paint = nail->AddComponent<eng::PaintableTexture>();
  paint->SetSize(kPaintTextureSize, kPaintTextureSize);
  paint->Activate();
  auto* mesh = nail->AddComponent<eng::PaintableMesh>();
  eng::Brush polish = SoftBrush(eng::BrushSpace::Uv, kPaintRadius);
  for (int i = 0; i < 12; ++i) mesh->PaintLineUv({0.1f + 0.07f * i, 0.05f}, {0.1f + 0.07f * i, 0.95f}, polish);
  auto* painterObj = rt.scene().CreateObject("painter");
  auto* brush = painterObj->AddComponent<eng::PaintBrush>();
  brush->brush = SoftBrush(eng::BrushSpace::Uv, kBlurRadius);
  brush->brush.blendMode = eng::BlendMode::Blur;
  brush->brush.hardness = kBlurHardness;
  brush->brush.blurKernel = kBlurKernel;
  auto* segment = painterObj->AddComponent<eng::SegmentPainter>();
  segment->targets = {mesh};
  auto* above = rt.scene().CreateObject("above");
  auto* below = rt.scene().CreateObject("below");
  segment->SetPoints(&above->transform(), &below->transform());
  int frame = 0;
  for (auto _ : state) {
    const float y = 0.012f * static_cast<float>(frame++ % 18) / 18.0f;
    above->transform().localPosition = {0.0f, y, -0.005f};
    below->transform().localPosition = {0.0f, y, 0.005f};
    if (frame % 18 == 0) segment->SetPoints(&above->transform(), &below->transform());
    segment->Update();
  }
  benchmark::DoNotOptimize(paint->canvas().Flush());
}
BENCHMARK(BM_BlurSegmentFrame128)->Unit(benchmark::kMillisecond);

// The screen painter's lookup: the finger's screen point to a ray from the camera, and the ray to
// the hit (and its uv) on the nail.
void BM_ScreenPointToNailUv(benchmark::State& state) {
  eng::Runtime rt(Quiet());
  auto* cam = rt.scene().CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().localPosition = {0.0f, 0.006f, -1.0f};
  auto* camera = cam->AddComponent<eng::Camera>();
  camera->fieldOfView = 1.0f;  // a close view: the nail fills the screen
  auto* nail = rt.scene().CreateObject("nail");
  nail->AddComponent<eng::MeshRenderer>(MakeNailMesh(NailShape::Oval, 0.012f, 0.01f), std::make_shared<eng::Material>("Standard"));
  auto* mesh = nail->AddComponent<eng::PaintableMesh>();
  const glm::vec3 a = camera->WorldToScreenPoint({0.0f, 0.001f, 0.0f});
  const glm::vec3 b = camera->WorldToScreenPoint({0.0f, 0.011f, 0.0f});
  int i = 0, hits = 0;
  for (auto _ : state) {
    const float t = static_cast<float>(i++ % 64) / 64.0f;
    const glm::vec2 screen{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    if (auto hit = mesh->Raycast(camera->ScreenPointToRay(screen))) hits += hit->uv.y > 0.0f ? 1 : 0;
  }
  benchmark::DoNotOptimize(hits);
  state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(std::max(i, 1));
}
BENCHMARK(BM_ScreenPointToNailUv)->Unit(benchmark::kMicrosecond);

}  // namespace
