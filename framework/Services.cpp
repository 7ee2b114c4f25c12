#include "framework/Services.h"

#include "engine/core/Log.h"
#include "engine/core/OneInstance.h"
#include "engine/core/Runtime.h"

// The callback runs before Play returns, so the caller must have its own state ready before the
// call. The result is true for any location.
void NullVideoService::Play(const std::string&, std::function<void(bool)> callback) {
  if (callback) callback(true);
}

void NullInterstitialService::Show(const std::string&, std::function<void()> callback) {
  if (callback) callback();
}

// Event "open" with the parameter a = 1 and prefix "Event" gives the lines `Event: open;`,
// `Parameters:` and `"a": 1`, then an empty line. Keys are quoted, values are not.
std::string NullAnalyticsService::Describe(const std::string& prefix, const std::string& eventName,
                                           const ServiceParameters& parameters) {
  std::string text = prefix + ": " + eventName + ";\nParameters:\n";
  for (auto& [key, value] : parameters) text += "\"" + key + "\": " + value + "\n";
  return text + "\n";
}

void NullAnalyticsService::LogEvent(const std::string& eventName, const ServiceParameters& parameters) {
  eng::Debug::Log(Describe("Event", eventName, parameters));
}

void NullAnalyticsService::LogTimedEvent(const std::string& eventName, const ServiceParameters& parameters) {
  eng::Debug::Log(Describe("TimedEvent", eventName, parameters));
}

void NullAnalyticsService::EndTimedEvent(const std::string& eventName, const ServiceParameters& parameters) {
  eng::Debug::Log(Describe("EndTimedEvent", eventName, parameters));
}

Services* Services::Instance() { return eng::OneInstance<Services>::Get(); }

void Services::Awake() {
  // One per scene: the newest scene's services are the ones in use.
  eng::OneInstance<Services>::Claim(this, eng::InstanceRule::TakeNewest);
  InitializeServices();
}

void Services::OnDestroy() {
  eng::OneInstance<Services>::Release(this);
}

// Calling this again replaces all four objects; a caller still holding an old shared pointer keeps
// using the old one.
void Services::InitializeServices() {
  videoService = std::make_shared<NullVideoService>();
  interstitialService = std::make_shared<NullInterstitialService>();
  analyticsService = std::make_shared<NullAnalyticsService>();
  ratingService = std::make_shared<NullRatingService>();
}
