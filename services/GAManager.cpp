#include "services/GAManager.h"

#include <mutex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OneInstance.h"
#include "engine/core/Runtime.h"
#include "services/ZephAnalyticsManager.h"

// Collects error lines as they are logged. It only queues: the log calls its sinks under its
// own lock, so nothing here may log or write files; GAManager sends the queue each frame.
class GAManager::ErrorListener : public eng::LogSink {
 public:
  void Write(const eng::LogEntry& entry) override {
    if (entry.level != eng::LogLevel::Error && entry.level != eng::LogLevel::Exception) return;
    std::lock_guard lock(mutex_);
    pending_.push_back(entry);
  }
  std::vector<eng::LogEntry> Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(pending_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<eng::LogEntry> pending_;
};

GAManager* GAManager::instance() { return eng::OneInstance<GAManager>::Get(); }

void GAManager::Awake() {
  if (!eng::OneInstance<GAManager>::Claim(this, eng::InstanceRule::KeepFirstObject)) return;
  if (!transform().parent()) runtime().scenes().DontDestroyOnLoad(gameObject());
}

void GAManager::Update() {
  if (!listener_) Initialize();
}

void GAManager::LateUpdate() { Flush(); }

void GAManager::OnDestroy() {
  eng::OneInstance<GAManager>::Release(this);
  if (!listener_) return;
  Flush();
  runtime().log().RemoveSink(listener_);
  listener_.reset();
}

void GAManager::Initialize() {
  ZephAnalyticsManager::sink();  // the local analytics "SDK" opens its event file
  listener_ = std::make_shared<ErrorListener>();
  runtime().log().AddSink(listener_);
  eng::Debug::Log("GAManager: analytics started, reporting errors as \"Exception\" events");
}

void GAManager::Flush() {
  if (!listener_) return;
  for (auto& entry : listener_->Take()) {
    ZephAnalyticsManager::LogDesignEvent("Exception", EventParams{{"level", eng::LogLevelName(entry.level)},
                                                                  {"message", entry.message}});
  }
}
