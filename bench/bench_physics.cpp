// Physics costs: a frame of 200 rigid bodies tumbling onto a 5,000-triangle mesh collider while
// 1,000 sphere casts probe that mesh, and its parts on their own (stepping only, the casts with
// and without the per-query transform sync, a deforming mesh refitted and probed every frame).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"

namespace {

constexpr int kBodies = 200;
constexpr int kCasts = 1000;
constexpr int kNailLayer = 8;
constexpr float kStep = eng::Time::kFixedDeltaTime;

// A gently rolling 50 x 50 sheet: 5,000 triangles, 20 x 20 units.
std::shared_ptr<eng::Mesh> Sheet() {
  auto mesh = eng::MeshBuilder::Grid(50, 20.0f);
  std::vector<glm::vec3> v = mesh->vertices();
  for (glm::vec3& p : v) {
    const float u = p.x / 20.0f + 0.5f, w = p.z / 20.0f + 0.5f;
    p.y = 0.3f * std::sin(u * 12.0f) * std::cos(w * 9.0f);
  }
  mesh->SetVertices(std::move(v));
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

struct Scene {
  Scene() : rt(Quiet()), physics(eng::Physics::Install(rt)), mesh(Sheet()) {
    eng::GameObject* ground = rt.scene().CreateObject("sheet");
    ground->layer = kNailLayer;
    ground->AddComponent<eng::MeshCollider>(mesh);
  }
  static eng::RuntimeSettings Quiet() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }
  void AddBodies() {
    for (int i = 0; i < kBodies; ++i) {
      eng::GameObject* go = rt.scene().CreateObject("bit");
      if (i % 2) {
        go->AddComponent<eng::BoxCollider>(glm::vec3(0.4f));
      } else {
        go->AddComponent<eng::SphereCollider>(0.2f);
      }
      bodies.push_back(go->AddComponent<eng::Rigidbody>());
    }
    Drop();
  }
  // Puts every body back in the air, so that the pile keeps moving instead of falling asleep.
  void Drop() {
    for (int i = 0; i < kBodies; ++i) {
      bodies[i]->SetPosition({(i % 20) * 0.9f - 8.5f, 2.0f + (i / 20) * 0.6f, (i % 7) * 1.1f - 3.3f});
      bodies[i]->SetVelocity({0, 0, 0});
    }
  }
  int Casts() {
    int hits = 0;
    eng::RaycastHit hit;
    const int mask = 1 << kNailLayer;
    for (int i = 0; i < kCasts; ++i) {
      seed = seed * 1664525u + 1013904223u;
      const float x = static_cast<float>(seed % 1900) / 100.0f - 9.5f;
      const float z = static_cast<float>((seed >> 11) % 1900) / 100.0f - 9.5f;
      hits += physics.SphereCast({{x, 6.0f, z}, {0, -1, 0}}, 0.25f, hit, eng::kInfiniteDistance, mask) ? 1 : 0;
    }
    return hits;
  }
  void Frame() {
    if (++frame % 150 == 0) Drop();
    rt.Frame(kStep);
  }

  eng::Runtime rt;
  eng::PhysicsSystem& physics;
  std::shared_ptr<eng::Mesh> mesh;
  std::vector<eng::Rigidbody*> bodies;
  std::uint32_t seed = 12345;
  int frame = 0;
};

void BM_Physics200BodiesAnd1000SphereCasts(benchmark::State& state) {
  Scene s;
  s.AddBodies();
  s.rt.Frame(kStep);
  int hits = 0;
  for (auto _ : state) {
    s.Frame();
    hits = s.Casts();
  }
  state.counters["bodies"] = s.physics.bodyCount();
  state.counters["hits/frame"] = hits;
}
BENCHMARK(BM_Physics200BodiesAnd1000SphereCasts)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_PhysicsStep200Bodies(benchmark::State& state) {
  Scene s;
  s.AddBodies();
  s.rt.Frame(kStep);
  for (auto _ : state) s.Frame();
  int sleeping = 0;
  for (auto* b : s.bodies) sleeping += b->IsSleeping() ? 1 : 0;
  state.counters["asleep"] = sleeping;
}
BENCHMARK(BM_PhysicsStep200Bodies)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// 1,000 casts with 200 bodies in the world, each query first checking every collider for moves.
void BM_Physics1000SphereCasts(benchmark::State& state) {
  Scene s;
  s.AddBodies();
  s.rt.Frame(kStep);
  s.physics.autoSyncTransforms = state.range(0) != 0;
  for (auto _ : state) {
    s.physics.SyncTransforms();
    benchmark::DoNotOptimize(s.Casts());
  }
  state.SetItemsProcessed(state.iterations() * kCasts);
}
BENCHMARK(BM_Physics1000SphereCasts)->Arg(1)->Arg(0)->ArgName("autoSync")->Unit(benchmark::kMillisecond);

// The blob case: every frame the whole 5,000-triangle mesh is rewritten, refitted and probed.
void BM_PhysicsDeformRefitAndCast(benchmark::State& state) {
  Scene s;
  std::vector<glm::vec3> base = s.mesh->vertices();
  eng::RaycastHit hit;
  float t = 0.0f;
  for (auto _ : state) {
    t += kStep;
    auto& v = s.mesh->MutableVertices();
    for (std::size_t i = 0; i < v.size(); ++i) v[i].y = base[i].y + 0.2f * std::sin(t + base[i].x);
    s.mesh->MarkChanged();
    benchmark::DoNotOptimize(s.physics.SphereCast({{0.3f, 5, 0.2f}, {0, -1, 0}}, 0.4f, hit));
  }
}
BENCHMARK(BM_PhysicsDeformRefitAndCast)->Unit(benchmark::kMicrosecond);

}  // namespace
