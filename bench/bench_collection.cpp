// The collection with a hundred snapshots: reading and shrinking one snapshot file, and opening
// the collection screen again once every thumbnail is loaded (the case of every later visit).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiSystem.h"
#include "framework/GameFlow.h"
#include "progress/Progress.h"
#include "services/CollectionSnapshots.h"

namespace fs = std::filesystem;

namespace {

// A snapshot-sized picture with some detail, as the game writes them.
fs::path WriteSnapshot(const fs::path& folder, int index) {
  eng::Texture tex(410, 410);
  for (int y = 0; y < 410; ++y) {
    for (int x = 0; x < 410; ++x) tex.SetPixel(x, y, {x / 410.0f, y / 410.0f, ((x * y + index) % 97) / 97.0f, 1});
  }
  char name[32];
  std::snprintf(name, sizeof name, "snap_%04d.png", index);
  eng::ImageFile::WritePng(tex, folder / name, true);
  return folder / name;
}

fs::path Scratch(const char* what) {
  const fs::path dir = fs::temp_directory_path() / (std::string("bench_collection_") + what);
  fs::remove_all(dir);
  fs::create_directories(dir / snapshots::kFolder);
  return dir;
}

void BM_ReadAndShrinkOneSnapshot(benchmark::State& state) {
  const fs::path dir = Scratch("one");
  const fs::path file = WriteSnapshot(dir / snapshots::kFolder, 1);
  for (auto _ : state) {
    snapshots::Decoded d = snapshots::ReadFile(file);
    benchmark::DoNotOptimize(snapshots::Thumbnail(d.image));
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_ReadAndShrinkOneSnapshot)->Unit(benchmark::kMillisecond);

void BM_ReopenCollectionOfAHundred(benchmark::State& state) {
  const fs::path dir = Scratch("hundred");
  for (int i = 1; i <= 100; ++i) WriteSnapshot(dir / snapshots::kFolder, i);
  eng::RuntimeSettings settings;
  settings.dataDir = dir;
  settings.logToStderr = false;
  eng::Runtime rt(settings);
  eng::UiSystem::Install(rt);
  Progress::Instance().SetCurrentLevel(5);
  InstallGameContent(rt);
  StartGame(rt);
  rt.RunUntil([&] { return rt.scenes().Find("GameFlow") != nullptr; }, 5.0f);
  rt.RunFrames(2);
  GameFlow* flow = rt.scenes().Find("GameFlow")->GetComponent<GameFlow>();
  flow->_SwitchState(GameState::Collection);  // the first visit decodes them all
  rt.RunFrames(2);
  for (auto _ : state) {
    flow->_SwitchState(GameState::Hub);
    rt.RunFrames(1);
    flow->_SwitchState(GameState::Collection);
    rt.RunFrames(1);  // lays the hundred entries out
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_ReopenCollectionOfAHundred)->Unit(benchmark::kMillisecond);

}  // namespace
