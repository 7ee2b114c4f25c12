// Renderer costs: a frame of 50 lit meshes and 200 UI quads through the GL path (offscreen when
// there is no display), the same 50 meshes inside a scene of 10,000 objects (the frame must not
// grow with the objects that draw nothing), and the CPU blend-shape morph of a 2,000-vertex mesh.
#include <benchmark/benchmark.h>

#include "bench/BenchScenes.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/UiDrawList.h"

namespace {

eng::RuntimeSettings QuietSettings() {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  s.headless = false;
  return s;
}

// Stands in for the UI layer: 200 quads in 20 batches, every other batch textured and clipped.
class QuadWall : public eng::FrameSystem, public eng::UiDrawSource {
 public:
  QuadWall() : texture_(std::make_shared<eng::Texture>(64, 64, eng::Color(1, 0.8f, 0.9f, 1))) {}
  void CollectDrawList(eng::UiDrawList& out) override {
    for (int b = 0; b < 20; ++b) {
      eng::UiBatch batch;
      if (b % 2) {
        batch.texture = texture_;
        batch.clip = {0, 0, 540, 900};
      }
      for (int q = 0; q < 10; ++q) {
        const int i = b * 10 + q;
        const float x = 10.0f + (i % 10) * 52.0f, y = 20.0f + (i / 10) * 45.0f;
        const auto base = static_cast<std::uint32_t>(batch.vertices.size());
        const eng::Color c(0.9f, 0.5f + 0.02f * q, 0.7f, 0.85f);
        batch.vertices.push_back({{x, y}, {0, 0}, c});
        batch.vertices.push_back({{x + 48, y}, {1, 0}, c});
        batch.vertices.push_back({{x + 48, y + 40}, {1, 1}, c});
        batch.vertices.push_back({{x, y + 40}, {0, 1}, c});
        batch.indices.insert(batch.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      }
      out.batches.push_back(std::move(batch));
    }
  }

 private:
  std::shared_ptr<eng::Texture> texture_;
};

void BM_RenderFrame50Meshes200UiQuads(benchmark::State& state) {
  eng::Runtime rt(QuietSettings());
  bench::TimeGlFrames(state, rt, [&] {
    rt.scenes().Register("Bench", bench::BuildFiftyLitMeshes);
    rt.scenes().LoadSceneNow("Bench");
    rt.world().AddSystem(std::make_shared<QuadWall>());
  });
}
BENCHMARK(BM_RenderFrame50Meshes200UiQuads)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// 10,000 objects that draw nothing (100 groups of 100, like a big scene's props and UI roots),
// plus the camera following one of two virtual cameras, as the game's camera does.
void AddQuietCrowd(eng::Scene& scene) {
  for (int g = 0; g < 100; ++g) {
    auto* group = scene.CreateObject("Group" + std::to_string(g));
    for (int i = 0; i < 100; ++i) scene.CreateObject("Prop" + std::to_string(i), &group->transform());
  }
  auto* cam = scene.Find("Main Camera");
  cam->AddComponent<eng::CameraBrain>();
  for (int v = 0; v < 2; ++v) {
    auto* vcam = scene.CreateObject("View" + std::to_string(v));
    vcam->transform().localPosition = {0, 0, -14};
    vcam->AddComponent<eng::VirtualCamera>()->priority = 10 + v;
  }
}

void BM_RenderFrame50MeshesIn10kObjects(benchmark::State& state) {
  eng::Runtime rt(QuietSettings());
  bench::TimeGlFrames(state, rt, [&] {
    rt.scenes().Register("Bench", [](eng::Scene& scene) {
      bench::BuildFiftyLitMeshes(scene);
      AddQuietCrowd(scene);
    });
    rt.scenes().LoadSceneNow("Bench");
  });
}
BENCHMARK(BM_RenderFrame50MeshesIn10kObjects)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// The same scene without a window: the per-frame work of the render components (the camera
// brain choosing its view, main-camera and key-light lookups) next to 10,000 quiet objects.
void BM_SceneFrame50MeshesIn10kObjects(benchmark::State& state) {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  eng::Runtime rt(s);
  rt.scenes().Register("Bench", [](eng::Scene& scene) {
    bench::BuildFiftyLitMeshes(scene);
    AddQuietCrowd(scene);
  });
  rt.scenes().LoadSceneNow("Bench");
  rt.Frame(1.0f / 60);
  for (auto _ : state) {
    rt.Frame(1.0f / 60);
    benchmark::DoNotOptimize(eng::Camera::FindMain(rt));
  }
}
BENCHMARK(BM_SceneFrame50MeshesIn10kObjects)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A 40 x 50 grid (2,000 vertices) with three shapes, all weights changing every frame.
std::shared_ptr<eng::Mesh> MorphMesh() {
  auto mesh = std::make_shared<eng::Mesh>("grid");
  std::vector<glm::vec3> v, n;
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 40; ++x) {
      v.push_back({x * 0.1f, y * 0.1f, 0});
      n.push_back({0, 0, -1});
    }
  }
  std::vector<std::uint32_t> tri;
  for (int y = 0; y < 49; ++y) {
    for (int x = 0; x < 39; ++x) {
      std::uint32_t a = y * 40 + x;
      tri.insert(tri.end(), {a, a + 40, a + 41, a, a + 41, a + 1});
    }
  }
  mesh->SetVertices(v);
  mesh->SetNormals(n);
  mesh->SetTriangles(tri);
  for (int s = 0; s < 3; ++s) {
    eng::BlendShape shape{"shape" + std::to_string(s), {}, {}, {}};
    for (std::size_t i = 0; i < v.size(); ++i) {
      shape.deltaVertices.push_back({0, 0, 0.01f * ((i + s) % 7)});
      shape.deltaNormals.push_back({0.01f * s, 0, 0});
    }
    mesh->AddBlendShape(std::move(shape));
  }
  return mesh;
}

void BM_BlendShapeMorph2000Vertices(benchmark::State& state) {
  eng::Runtime rt(QuietSettings());
  auto* smr = rt.scene().CreateObject("nail")->AddComponent<eng::SkinnedMeshRenderer>();
  smr->SetSharedMesh(MorphMesh());
  float w = 1.0f;
  for (auto _ : state) {
    w = w >= 99.0f ? 1.0f : w + 1.0f;
    smr->SetBlendShapeWeight(0, w);
    smr->SetBlendShapeWeight(1, 100.0f - w);
    smr->SetBlendShapeWeight(2, w * 0.5f);
    benchmark::DoNotOptimize(smr->RenderMesh()->vertices().data());
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_BlendShapeMorph2000Vertices)->Unit(benchmark::kMicrosecond);

}  // namespace
