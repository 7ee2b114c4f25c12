#pragma once
// One run of the game: the injected clock, input, random source, preferences, log, assets,
// scenes, the world that drives components, and the process-wide singletons of the game.
//
// The runtime constructed last is the current one (Runtime::Current()); tests build a fresh one
// per case, so singletons and saved state never leak between cases.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {

struct RuntimeSettings {
  std::filesystem::path dataDir;  // empty: nothing is written to disk
  std::string logFileName = "game.log";  // under dataDir/logs
  std::uint64_t seed = 1;
  std::string language = "en";
  std::string channel = "desktop";
  bool headless = true;
  // The frame's changes are written on a thread of their own (the game); tests find them on disk
  // as each frame ends.
  bool writeBehind = false;
  bool logToStderr = true;
  LogLevel stderrLevel = LogLevel::Log;
};

class Runtime {
 public:
  explicit Runtime(RuntimeSettings settings = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static Runtime* TryCurrent();

  const RuntimeSettings& settings() const { return settings_; }
  Time& time() { return time_; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  Log& log() { return log_; }
  // Deferred writes: changes are on disk at the end of each frame and when the runtime ends.
  Preferences& prefs() { return *prefs_; }
  Assets& assets() { return assets_; }
  World& world() { return *world_; }
  SceneManager& scenes() { return *scenes_; }
  // The active scene (created empty on first use when nothing was loaded).
  Scene& scene();
  // Every log line of this run, for tests and bots.
  MemoryLogSink& memoryLog() { return *memoryLog_; }

  // A process-wide object of the game, made on first use and destroyed with the runtime (in the
  // reverse order of creation).
  template <class T>
  T& Singleton() {
    for (auto& s : singletons_) {
      if (s.type == std::type_index(typeid(T))) return *static_cast<T*>(s.object.get());
    }
    auto obj = std::make_shared<T>();
    T* raw = obj.get();
    singletons_.push_back({std::type_index(typeid(T)), std::move(obj)});
    return *raw;
  }
  template <class T>
  T* FindSingleton() {
    for (auto& s : singletons_) {
      if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.object.get());
    }
    return nullptr;
  }
  // Expires when this runtime ends: event subscriptions made during the run watch it, so a
  // static event never calls into a finished run.
  std::weak_ptr<const void> lifetime() const { return lifetime_; }

  // One frame: read input, run the world, then write the frame's preference changes to disk.
  // dt is the frame's length in seconds.
  void Frame(float dt);
  void RunFrames(int frames, float dt = 1.0f / 60.0f);
  // Runs frames of dt for `seconds` of real (unscaled) time: the same as game time at time scale
  // 1, and it still ends while the game is paused at time scale 0.
  void RunSeconds(float seconds, float dt = 1.0f / 60.0f);
  // Runs frames until the condition holds or maxSeconds of real time pass; answers whether it held.
  bool RunUntil(const std::function<bool()>& condition, float maxSeconds, float dt = 1.0f / 60.0f);

  // Asks the frame loop to end (the application quits).
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Opens a web page in the system browser (set by the backend; logs when none is set).
  std::function<void(const std::string& url)> openUrl;

 private:
  struct SingletonEntry {
    std::type_index type;
    std::shared_ptr<void> object;
  };
  RuntimeSettings settings_;
  Runtime* previous_;
  Log log_;
  std::shared_ptr<MemoryLogSink> memoryLog_;
  Time time_;
  Input input_;
  Random random_;
  std::unique_ptr<Preferences> prefs_;
  Assets assets_;
  std::unique_ptr<World> world_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<SingletonEntry> singletons_;
  std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
  bool quitRequested_ = false;
};

}  // namespace eng
