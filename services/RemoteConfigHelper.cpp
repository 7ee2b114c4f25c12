#include "services/RemoteConfigHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {
struct RemoteState {
  bool isRemoteReady = false;
  eng::Event<bool> onRemoteReady;
};
RemoteState& State() { return eng::Runtime::Current().Singleton<RemoteState>(); }
}  // namespace

RemoteConfigHelper* RemoteConfigHelper::Instance() { return eng::Runtime::Current().Instance<RemoteConfigHelper>(); }

int RemoteConfigHelper::GetInt(std::string_view /*key*/, int defaultVal) { return defaultVal; }
bool RemoteConfigHelper::GetBool(std::string_view /*key*/, bool defaultVal) { return defaultVal; }
float RemoteConfigHelper::GetFloat(std::string_view /*key*/, float defaultVal) { return defaultVal; }
std::string RemoteConfigHelper::GetString(std::string_view /*key*/, std::string_view defaultVal) {
  return std::string(defaultVal);
}

bool RemoteConfigHelper::IsRemoteReady() { return State().isRemoteReady; }

eng::Event<bool>& RemoteConfigHelper::OnRemoteReady() { return State().onRemoteReady; }

void RemoteConfigHelper::Awake() {
  auto*& slot = runtime().Instance<RemoteConfigHelper>();
  if (slot && slot != this) {
    eng::Destroy(gameObject());
    return;
  }
  slot = this;
  if (!transform().parent()) runtime().scenes().DontDestroyOnLoad(gameObject());
}

void RemoteConfigHelper::OnDestroy() {
  auto*& slot = runtime().Instance<RemoteConfigHelper>();
  if (slot == this) slot = nullptr;
}
