// Audio costs: building the synthesised sounds on first use (the music loop is the big one,
// built when the salon first starts its background loop), and the per-frame audio step with a
// busy scene of playing sources.
#include <benchmark/benchmark.h>

#include "content/sounds/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Runtime.h"

namespace {

void BM_BuildBackgroundMusic(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MakeSound("BackgroundMusic"));
}
BENCHMARK(BM_BuildBackgroundMusic)->Unit(benchmark::kMillisecond);

void BM_BuildAllEffects(benchmark::State& state) {
  for (auto _ : state) {
    for (const SoundInfo& info : SoundList()) {
      if (info.name != "BackgroundMusic") benchmark::DoNotOptimize(MakeSound(info.name));
    }
  }
}
BENCHMARK(BM_BuildAllEffects)->Unit(benchmark::kMillisecond);

void BM_AudioFrame64Sources(benchmark::State& state) {
  eng::RuntimeSettings settings;
  settings.logToStderr = false;
  eng::Runtime runtime(settings);
  eng::AudioSystem::Install(runtime, std::make_unique<eng::HeadlessAudioDevice>());
  auto clip = eng::AudioClip::FromFloat("tone", std::vector<float>(44100, 0.1f));
  for (int i = 0; i < 64; ++i) {
    auto* source = runtime.scene().CreateObject("Speaker")->AddComponent<eng::AudioSource>();
    source->clip = clip;
    source->loop = true;
    source->Play();
  }
  for (auto _ : state) runtime.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_AudioFrame64Sources)->Unit(benchmark::kMicrosecond);

}  // namespace
