// Cost of saving progress in a reward frame: six setters (coins, level, marble counters, a tool
// level, the hub's spawn marker) and the frame around them, with the saved record on disk.
//   WriteEverySetter: the store writes the whole file (with its flushes) after each setter.
//   WriteAtFrameEnd:  the game's way: the setters change memory, the frame's end writes once.
//   SettersInMemory:  the setters alone, without any disk write.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/Runtime.h"
#include "progress/Progress.h"

namespace {

namespace fs = std::filesystem;

class ScratchData {
 public:
  explicit ScratchData(const char* name)
      : dir_(fs::temp_directory_path() / ("nailsalon-bench-" + std::string(name) + "-" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~ScratchData() { fs::remove_all(dir_); }
  eng::RuntimeSettings Settings() const {
    eng::RuntimeSettings s;
    s.dataDir = dir_;
    s.logToStderr = false;
    return s;
  }

 private:
  fs::path dir_;
};

void PayReward(Progress& p, int round) {
  p.SetCurrency(p.Currency() + 35);
  p.SetCurrentLevel(1 + round % 100);
  p.SetMarblePaintProgress(round % 4);
  p.SetIsMarbleAvailable(round % 2 == 0);
  p.SetStickerLevel(1 + round % 3);
  p.SetLastLevelOfCharacterSpawn(round % 100);
}

void RunRewardFrames(benchmark::State& state, const char* name, bool deferred, bool behind = false) {
  ScratchData data(name);
  eng::RuntimeSettings settings = data.Settings();
  settings.writeBehind = behind;
  eng::Runtime rt(settings);
  rt.prefs().SetDeferredWrites(deferred);
  Progress& p = Progress::Instance();
  rt.Frame(1.0f / 60.0f);
  int round = 0;
  for (auto _ : state) {
    PayReward(p, ++round);
    rt.Frame(1.0f / 60.0f);
  }
  state.counters["setters"] = 6;
}

void BM_RewardFrame_WriteEverySetter(benchmark::State& state) { RunRewardFrames(state, "every", false); }
void BM_RewardFrame_WriteAtFrameEnd(benchmark::State& state) { RunRewardFrames(state, "frame", true); }
// As the game runs: the frame hands its state to the writer's thread and goes on.
void BM_RewardFrame_WriteBehind(benchmark::State& state) { RunRewardFrames(state, "behind", true, true); }

void BM_RewardFrame_SettersInMemory(benchmark::State& state) {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  eng::Runtime rt(s);  // no data folder: nothing reaches a disk
  Progress& p = Progress::Instance();
  int round = 0;
  for (auto _ : state) PayReward(p, ++round);
}

BENCHMARK(BM_RewardFrame_WriteEverySetter)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_RewardFrame_WriteAtFrameEnd)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_RewardFrame_WriteBehind)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_RewardFrame_SettersInMemory)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
