/*
 * Gives the frame benchmarks a fixed scene to draw and a loop that times whole frames on a real GL
 * context. TimeGlFrames opens the platform before it calls setUp, so scene building can count on a
 * working GL, and skips the benchmark when none can be opened.
 */
#include "bench/BenchScenes.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "content/hand/NailPlateBuilder.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace bench {

void BuildFiftyLitMeshes(eng::Scene& scene) {
  auto* cam = scene.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().localPosition = {0, 0, -14};
  cam->AddComponent<eng::Camera>()->fieldOfView = 50.0f;
  auto* light = scene.CreateObject("Light");
  light->AddComponent<eng::Light>();
  light->transform().SetLocalEulerAngles({40, 30, 0});
  std::shared_ptr<eng::Mesh> meshes[3] = {eng::MeshBuilder::Sphere(0.5f, 32, 16), NailPlateBuilder::Build(),
                                          eng::MeshBuilder::Box({0.8f, 0.8f, 0.8f})};
  // Three meshes are shared in turn, but each object gets a material of its own, with red rising
  // from 0.5 to 0.99 and blue falling from 0.8 to 0.31.
  for (int i = 0; i < 50; ++i) {
    auto mat = std::make_shared<eng::Material>("Standard");
    mat->SetMainColor(eng::Color(0.5f + 0.01f * i, 0.6f, 0.8f - 0.01f * i, 1));
    mat->SetFloat("_Glossiness", 0.8f);
    auto* obj = scene.CreateObject("Mesh" + std::to_string(i));
    // Five columns and ten rows centred on the origin: object 0 sits at (-3.2, -6.3) and object
    // 49, in column 4 and row 9, at (3.2, 6.3).
    obj->transform().localPosition = {(i % 5) * 1.6f - 3.2f, (i / 5) * 1.4f - 6.3f, 0};
    obj->AddComponent<eng::MeshRenderer>(meshes[i % 3], mat);
  }
}

void TimeGlFrames(benchmark::State& state, eng::Runtime& rt, const std::function<void()>& setUp) {
  // Must precede Init, which picks the video driver; the final 0 keeps a driver the user has
  // already set.
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  rt.time().targetFrameRate = 0;  // no pacing: measure the work
  auto platform = std::make_unique<eng::SdlPlatform>();
  if (!platform->Init(rt, eng::PlatformOptions{})) {
    state.SkipWithError("no OpenGL here (set DISPLAY or SDL_VIDEODRIVER=offscreen)");
    return;
  }
  setUp();
  auto frame = [&] {
    platform->PumpEvents(rt);
    rt.Frame(1.0f / 60.0f);
    platform->Render(rt);
  };
  for (int i = 0; i < 3; ++i) frame();  // first uploads, text rasterising, shader warm-up
  for (auto _ : state) {
    frame();
    // Reading a pixel waits for the GL to finish the frame.
    benchmark::DoNotOptimize(platform->Capture({0, 0, 1, 1}));
  }
  // kIsRate divides the count by the measured time, so 600 frames in 5 s show as 120.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  platform->Shutdown();
}

}  // namespace bench
