#pragma once
// The real game scene, headless, on a scratch data folder that outlives one run (so a test can
// restart the game), in a chosen distribution channel.
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/GameFlow.h"
#include "progress/Progress.h"
#include "services/LocalPublisherSdk.h"
#include "services/PublisherSdk.h"

namespace metatest {

class ScratchDir {
 public:
  ScratchDir() {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id and counter keep parallel runs and several folders within one test apart.
    std::string name = std::string("meta_") + (info ? info->name() : "case") + "_" + std::to_string(getpid()) + "_" +
                       std::to_string(counter++);
    // Parameterised test names contain slashes, which would otherwise become subfolders.
    for (auto& c : name) {
      if (c == '/') c = '_';
    }
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    // The overload with an error code does not throw, which matters in a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// One run of the game. Levels before `level` count as played, so it opens at the salon front.
class Game {
 public:
  explicit Game(const std::filesystem::path& dataDir, std::string channel = "desktop", int level = 4,
                std::string language = "en")
      : rt(Settings(dataDir, std::move(channel), std::move(language))) {
    PublisherSdk::Install(std::make_shared<LocalPublisherSdk>());
    eng::UiSystem::Install(rt);
    if (level > 0 && Progress::Instance().CurrentLevel() < level) Progress::Instance().SetCurrentLevel(level);
  }
  ~Game() { PublisherSdk::Install(nullptr); }

  static eng::RuntimeSettings Settings(const std::filesystem::path& dataDir, std::string channel,
                                       std::string language = "en") {
    eng::RuntimeSettings s;
    s.language = std::move(language);
    s.dataDir = dataDir;
    s.channel = std::move(channel);
    s.logToStderr = false;
    return s;
  }

  void Start() {
    InstallGameContent(rt);
    StartGame(rt);
    // A failed assertion only returns from Start, leaving flow null.
    ASSERT_TRUE(rt.RunUntil([&] { return rt.scenes().Find("GameFlow") != nullptr; }, 5.0f));
    rt.Frame(1.0f / 60);
    flow = rt.scenes().Find("GameFlow")->GetComponent<GameFlow>();
  }
  template <class S>
  void Open(GameState state) {
    flow->_SwitchState(state);
    rt.RunFrames(2);
    // Confirms that the flow really arrived in the expected state type.
    ASSERT_NE(dynamic_cast<S*>(flow->CurrentState()), nullptr);
  }
  eng::GameObject* Find(const std::string& name) { return rt.scenes().active()->FindIncludingInactive(name); }
  // "Object" or "Object/child/..." below it.
  eng::GameObject* FindPath(const std::string& path) {
    const auto slash = path.find('/');
    eng::GameObject* o = Find(path.substr(0, slash));
    if (!o || slash == std::string::npos) return o;
    eng::Transform* t = o->transform().Find(path.substr(slash + 1));
    return t ? t->gameObject() : nullptr;
  }
  bool Shown(const std::string& path) {
    eng::GameObject* o = FindPath(path);
    return o && o->activeInHierarchy();
  }
  std::string TextOf(const std::string& path) {
    eng::GameObject* o = FindPath(path);
    auto* t = o ? o->GetComponent<eng::Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  void Click(const std::string& path) {
    eng::GameObject* o = FindPath(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(o->activeInHierarchy()) << path;
    o->GetComponent<eng::Button>()->Press();
    rt.RunFrames(2);
  }
  int LogLines(const std::string& part) {
    // Counts entries, not occurrences: an entry containing the text twice adds one.
    int n = 0;
    for (const eng::LogEntry& e : rt.memoryLog().Entries()) n += e.message.find(part) != std::string::npos ? 1 : 0;
    return n;
  }

  eng::Runtime rt;
  GameFlow* flow = nullptr;
};

}  // namespace metatest
