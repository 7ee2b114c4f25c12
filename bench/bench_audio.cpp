// Audio costs: building the synthesised sounds on first use (the music loop is the big one,
// built on a worker while the game starts), the game's start without it, and the per-frame
// audio step with a busy scene of playing sources.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/GameContent.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiSystem.h"

namespace {

void BM_BuildBackgroundMusic(benchmark::State& state) {
  std::shared_ptr<eng::AudioClip> music;
  for (auto _ : state) benchmark::DoNotOptimize(music = MakeSound("BackgroundMusic"));
  // What the loop keeps in memory while the game runs.
  state.counters["held_MiB"] = static_cast<double>(music->int16Samples().size() * sizeof(std::int16_t)) / (1 << 20);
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

// The game's start, headless: from an empty runtime to the first frame of the game scene. The
// music is built on a worker meanwhile; the runtime's end, which waits for it, is not timed.
void BM_StartToFirstGameFrame(benchmark::State& state) {
  eng::RuntimeSettings settings;
  settings.logToStderr = false;
  for (auto _ : state) {
    state.PauseTiming();
    auto rt = std::make_unique<eng::Runtime>(settings);
    state.ResumeTiming();
    eng::UiSystem::Install(*rt);
    InstallGameContent(*rt);
    StartGame(*rt);
    rt->RunUntil([&] { return rt->scenes().Find("GameFlow") != nullptr; }, 5.0f);
    rt->Frame(1.0f / 60.0f);
    state.PauseTiming();
    rt.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstGameFrame)->Unit(benchmark::kMillisecond);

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
