// One brush step on the largest acrylic blob: the probe's sphere cast (which first refits the
// collider to the last deformation), the walk over every vertex, the normals.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "content/hand/NailShapes.h"
#include "content/preparation/powdering/PowderingAssets.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "framework/InputManager.h"
#include "preparation/ManipulateNailBlob.h"
#include "preparation/PowderStepHandler.h"

namespace {

constexpr float kNailLength = 0.023f;  // the worked nail, metres

NailShape LargestBlob() {
  NailShape best = NailShape::Oval;
  int most = 0;
  for (NailShape shape : NailShapes::All()) {
    const int count = powdering_assets::BlobKeyShapes(shape).front()->vertexCount();
    if (count > most) {
      most = count;
      best = shape;
    }
  }
  return best;
}

void BM_BlobShapingStep(benchmark::State& state) {
  eng::RuntimeSettings settings;
  settings.logToStderr = false;
  eng::Runtime rt(settings);
  powdering_assets::RegisterPowderingAssets(rt.assets());
  rt.scene().CreateObject("InputManager")->AddComponent<InputManager>()->IS_READY_TO_MOVE = true;
  const NailShape shape = LargestBlob();
  auto prefab = rt.assets().Load<eng::Prefab>(std::string(PowderStepHandler::kPowderPath) + ToString(shape));
  eng::GameObject* blobObject = rt.scene().Instantiate(*prefab->root());
  blobObject->transform().localScale = glm::vec3(kNailLength);
  auto* blob = blobObject->GetComponent<ManipulateNailBlob>();
  eng::Transform* probe = &rt.scene().CreateObject("Probe")->transform();
  probe->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  blob->_toolRaycastPoint = probe;
  rt.RunFrames(2);
  // Half shaped, so the blob has spread and the probe has grown.
  blob->ShapeEvenlyTo(0.5f);
  int step = 0;
  for (auto _ : state) {
    const float t = static_cast<float>(step++ % 64) / 64.0f;
    probe->localPosition = {0.004f * std::sin(t * 6.283f), 0.04f, kNailLength * (0.3f + 0.4f * t)};
    blob->Manipulate({});
  }
  state.counters["vertices"] = static_cast<double>(blob->mesh()->vertexCount());
}
BENCHMARK(BM_BlobShapingStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
