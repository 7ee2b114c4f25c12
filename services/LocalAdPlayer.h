#pragma once
// Plays the local stand-in for a full-screen ad (rewarded video or interstitial): it runs for
// the session's duration of unscaled game time (the game may pause itself under an ad) and
// reports whether it was watched to the end or closed early. LocalPublisherSdk keeps one on a
// scene object that survives scene loads.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "services/AdOverlay.h"

class LocalAdPlayer : public eng::ComponentOf<LocalAdPlayer> {
 public:
  using FinishedHandler = std::function<void(bool watchedToEnd)>;

  LocalAdPlayer() = default;
  // A copy starts idle.
  LocalAdPlayer(const LocalAdPlayer& other) : ComponentOf(other) {}

  // False when an ad is already playing (nothing changes then).
  bool Play(AdSession session, FinishedHandler onFinished);
  // Ends the current ad early; `onFinished` gets false. Does nothing when idle.
  void Close();
  bool playing() const { return session_.has_value(); }
  const AdSession* session() const { return session_ ? &*session_ : nullptr; }

  void SetOverlay(AdOverlay* overlay);

  void Update() override;
  void OnDestroy() override;

 private:
  void Finish(bool watchedToEnd);

  std::optional<AdSession> session_;
  FinishedHandler onFinished_;
  AdOverlay* overlay_ = nullptr;
};
