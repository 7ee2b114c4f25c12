#include "engine/core/Runtime.h"

#include <stdexcept>

namespace eng {

namespace {
Runtime* gCurrent = nullptr;
}  // namespace

Runtime::Runtime(RuntimeSettings settings)
    : settings_(std::move(settings)), previous_(gCurrent), memoryLog_(std::make_shared<MemoryLogSink>()) {
  gCurrent = this;
  log_.AddSink(memoryLog_);
  if (settings_.logToStderr) log_.AddSink(std::make_shared<StderrLogSink>(settings_.stderrLevel));
  if (!settings_.dataDir.empty()) {
    auto file = std::make_shared<FileLogSink>(settings_.dataDir / "logs" / settings_.logFileName);
    if (file->IsOpen()) {
      log_.AddSink(file);
    } else {
      log_.Write(LogLevel::Error, "Log file couldn't be opened in " + settings_.dataDir.string() + " (" +
                                      (settings_.dataDir / "logs" / settings_.logFileName).string() +
                                      " cannot be written); this run logs to the screen only");
    }
  }
  random_.Seed(settings_.seed);
  prefs_ = std::make_unique<Preferences>(settings_.dataDir.empty() ? std::filesystem::path()
                                                                   : settings_.dataDir / "preferences.jsonl");
  // The changes of one frame reach the disk together at its end (see Frame), not one by one.
  prefs_->SetDeferredWrites(true);
  prefs_->SetWriteBehind(settings_.writeBehind);
  world_ = std::make_unique<World>(time_);
  scenes_ = std::make_unique<SceneManager>(*world_);
}

Runtime::~Runtime() {
  // Components first (their OnDestroy may still use singletons), then the singletons, newest first.
  scenes_.reset();
  while (!singletons_.empty()) singletons_.pop_back();
  world_.reset();
  // The last changes of the run (those made by the teardown too), written before the run ends.
  if (!prefs_->Save() && prefs_->hasPendingChanges()) {
    log_.Write(LogLevel::Error, "Preferences: the last changes of this run could not be saved to " +
                                    prefs_->file().string());
  }
  lifetime_.reset();
  gCurrent = previous_;
}

Runtime& Runtime::Current() {
  if (!gCurrent) throw std::logic_error("no game runtime is set up");
  return *gCurrent;
}

Runtime* Runtime::TryCurrent() { return gCurrent; }

Scene& Runtime::scene() { return scenes_->EnsureActive(); }

void Runtime::Frame(float dt) {
  input_.BeginFrame();
  world_->Frame(dt);
  // Everything the frame changed, including what destroyed components and scene loads at its
  // very end did, is saved as one state.
  prefs_->Flush();
}

void Runtime::RunFrames(int frames, float dt) {
  for (int i = 0; i < frames && !quitRequested_; ++i) Frame(dt);
}

void Runtime::RunSeconds(float seconds, float dt) {
  const double end = time_.unscaledTime + seconds - 1e-6;
  while (time_.unscaledTime < end && !quitRequested_) Frame(dt);
}

bool Runtime::RunUntil(const std::function<bool()>& condition, float maxSeconds, float dt) {
  const double end = time_.unscaledTime + maxSeconds;
  while (!condition()) {
    if (time_.unscaledTime >= end || quitRequested_) return condition();
    Frame(dt);
  }
  return true;
}

}  // namespace eng
