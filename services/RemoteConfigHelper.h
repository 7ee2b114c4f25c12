#pragma once
// Remote feature values. No remote configuration service is attached to this game: values come
// from the "remoteConfig" member of the local services settings (empty as shipped), and each
// getter answers the caller's default for a missing key or a value of the wrong kind. The
// readiness path exists for a service that would raise it.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class RemoteConfigHelper : public eng::ComponentOf<RemoteConfigHelper> {
 public:
  // Seconds a remote service would be given to answer.
  float RemoteTimeOut = 5.0f;

  // The helper of the current run, or null.
  static RemoteConfigHelper* Instance();

  static int GetInt(std::string_view key, int defaultVal);
  static bool GetBool(std::string_view key, bool defaultVal);
  static float GetFloat(std::string_view key, float defaultVal);
  static std::string GetString(std::string_view key, std::string_view defaultVal);

  static bool IsRemoteReady();
  // Raised with true once remote values have arrived.
  static eng::Event<bool>& OnRemoteReady();

  // Kept across scene loads; a second helper destroys itself.
  void Awake() override;
  void OnDestroy() override;
};
