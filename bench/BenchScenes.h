#pragma once
// Scenes and loops shared by the frame benchmarks.
#include <benchmark/benchmark.h>

#include <functional>

namespace eng {
class Runtime;
class Scene;
}  // namespace eng

namespace bench {

// A camera, a key light and 50 lit, glossy meshes (spheres, nail plates, boxes) in a grid.
void BuildFiftyLitMeshes(eng::Scene& scene);

// Opens the real window / GL (offscreen when there is no display), lets `setUp` build the scene,
// warms up, then times whole frames (events, update, render, waiting for the GL to finish).
void TimeGlFrames(benchmark::State& state, eng::Runtime& runtime, const std::function<void()>& setUp);

}  // namespace bench
