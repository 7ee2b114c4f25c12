#pragma once
// The screen shown while a local ad plays: a full-screen panel with a countdown and a close
// button. The UI attaches one with LocalPublisherSdk::SetOverlay; its close button calls
// LocalPublisherSdk::CloseAd(session.placement), which ends the ad early (no reward).
// Without an overlay (headless runs, tests) the ad still runs its time and ends on its own.
#include <string>

#include "services/AdPlacements.h"

struct AdSession {
  std::string placement;
  AdKind kind = AdKind::Unknown;
  float duration = 0.0f;  // seconds
  float elapsed = 0.0f;
  float remaining() const { return duration > elapsed ? duration - elapsed : 0.0f; }
};

class AdOverlay {
 public:
  virtual ~AdOverlay() = default;
  virtual void OnAdShown(const AdSession& session) = 0;
  // Once a frame while the ad plays.
  virtual void OnAdProgress(const AdSession& /*session*/) {}
  virtual void OnAdHidden(const AdSession& session, bool watchedToEnd) = 0;
};
