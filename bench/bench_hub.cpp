// The salon front's pictures are drawn by code the first time a screen loads them: the cost of
// one powder tin and one nail, and of the whole salon front coming up for the first time.
#include <benchmark/benchmark.h>

#include "content/GameContent.h"
#include "content/hub/HubPictures.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"

namespace {

void BM_PowderTinPicture(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MakePowderTinSprite(Powder::Copper_Glitter));
}
BENCHMARK(BM_PowderTinPicture)->Unit(benchmark::kMillisecond);

void BM_RequestNailPicture(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MakeRequestNailSprite(NailShape::Mountain_Peak));
}
BENCHMARK(BM_RequestNailPicture)->Unit(benchmark::kMillisecond);

}  // namespace
