// Copies of the game's heaviest templates: the largest registered prefab (the customer, hands
// and nails) and the largest object tree of the running game scene, copied into a store where
// no lifecycle runs, so the figure is the copy itself and the pointing of its references at the
// copies.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/GameContent.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiSystem.h"
#include "progress/Progress.h"
#include "services/LocalPublisherSdk.h"

namespace {

int ComponentsIn(const eng::GameObject& go) {
  int n = static_cast<int>(go.components().size());
  for (eng::Transform* child : go.transform().children()) n += ComponentsIn(*child->gameObject());
  return n;
}

struct BootedGame {
  eng::Runtime rt{Settings()};
  BootedGame() {
    PublisherSdk::Install(std::make_shared<LocalPublisherSdk>());
    eng::UiSystem::Install(rt);
    Progress::Instance().SetCurrentLevel(3);
    InstallGameContent(rt);
    StartGame(rt);
    rt.RunUntil([&] { return rt.scenes().Find("GameFlow") != nullptr; }, 5.0f);
    rt.RunFrames(2);
  }
  ~BootedGame() { PublisherSdk::Install(nullptr); }
  static eng::RuntimeSettings Settings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }
};

void TimeCopies(benchmark::State& state, const eng::GameObject& source) {
  eng::Scene store("bench-copies", nullptr);
  for (auto _ : state) {
    eng::GameObject* copy = store.Instantiate(source);
    benchmark::DoNotOptimize(copy);
    eng::Destroy(copy);  // a store frees it at once
  }
  state.counters["components"] = ComponentsIn(source);
}

void BM_InstantiateHeaviestPrefab(benchmark::State& state) {
  BootedGame game;
  std::shared_ptr<eng::Prefab> heaviest;
  for (const std::string& path : game.rt.assets().List("")) {
    auto prefab = std::dynamic_pointer_cast<eng::Prefab>(game.rt.assets().LoadAny(path));
    if (prefab && prefab->root() && (!heaviest || ComponentsIn(*prefab->root()) > ComponentsIn(*heaviest->root()))) {
      heaviest = prefab;
    }
  }
  TimeCopies(state, *heaviest->root());
}
BENCHMARK(BM_InstantiateHeaviestPrefab)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_InstantiateHeaviestSceneTree(benchmark::State& state) {
  BootedGame game;
  eng::GameObject* heaviest = nullptr;
  for (eng::GameObject* root : game.rt.scenes().active()->roots()) {
    if (!heaviest || ComponentsIn(*root) > ComponentsIn(*heaviest)) heaviest = root;
  }
  TimeCopies(state, *heaviest);
}
BENCHMARK(BM_InstantiateHeaviestSceneTree)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
