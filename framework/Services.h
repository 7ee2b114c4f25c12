#pragma once
// A locator of four service objects (rewarded video, interstitial, analytics, rating), filled
// with do-nothing implementations. Advertising and analytics of the game go through the
// publisher and analytics facades; nothing in the game's flows needs more than these.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Event parameters in insertion order; values already as text.
using ServiceParameters = std::vector<std::pair<std::string, std::string>>;

class VideoService {
 public:
  virtual ~VideoService() = default;
  eng::Event<bool> OnVideoAvailabilityChanged;
  virtual bool IsVideoAvailable() = 0;
  // callback(true) when the video was watched to the end.
  virtual void Play(const std::string& location, std::function<void(bool)> callback) = 0;
};

class InterstitialService {
 public:
  virtual ~InterstitialService() = default;
  virtual void Show(const std::string& location, std::function<void()> callback) = 0;
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void LogEvent(const std::string& eventName, const ServiceParameters& parameters = {}) = 0;
  virtual void LogTimedEvent(const std::string& eventName, const ServiceParameters& parameters = {}) = 0;
  virtual void EndTimedEvent(const std::string& eventName, const ServiceParameters& parameters = {}) = 0;
};

class RatingService {
 public:
  virtual ~RatingService() = default;
  virtual void ShowRatingPopup() = 0;
};

class NullVideoService : public VideoService {
 public:
  bool IsVideoAvailable() override { return true; }
  void Play(const std::string& location, std::function<void(bool)> callback) override;
};

class NullInterstitialService : public InterstitialService {
 public:
  void Show(const std::string& location, std::function<void()> callback) override;
};

class NullAnalyticsService : public AnalyticsService {
 public:
  void LogEvent(const std::string& eventName, const ServiceParameters& parameters = {}) override;
  void LogTimedEvent(const std::string& eventName, const ServiceParameters& parameters = {}) override;
  void EndTimedEvent(const std::string& eventName, const ServiceParameters& parameters = {}) override;
  // The text logged for one call: prefix, name, then one line per parameter.
  static std::string Describe(const std::string& prefix, const std::string& eventName,
                              const ServiceParameters& parameters);
};

class NullRatingService : public RatingService {
 public:
  void ShowRatingPopup() override {}
};

class Services : public eng::ComponentOf<Services> {
 public:
  Services() = default;
  Services(const Services&) : Services() {}

  static Services* Instance();

  std::shared_ptr<VideoService> videoService;
  std::shared_ptr<InterstitialService> interstitialService;
  std::shared_ptr<AnalyticsService> analyticsService;
  std::shared_ptr<RatingService> ratingService;

  void Awake() override;
  void OnDestroy() override;
  void InitializeServices();
  bool OnBackButtonPressed() { return false; }
};
