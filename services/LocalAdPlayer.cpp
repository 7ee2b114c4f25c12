#include "services/LocalAdPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <cstdio>

namespace {
std::string SecondsText(float seconds) {
  char buf[32];
  std::snprintf(buf, sizeof(buf), "%.2f", seconds);
  return buf;
}
}  // namespace

bool LocalAdPlayer::Play(AdSession session, FinishedHandler onFinished) {
  if (session_) return false;
  session.elapsed = 0.0f;
  session_ = std::move(session);
  onFinished_ = std::move(onFinished);
  eng::Debug::Log("Local ads: playing " + std::string(AdPlacements::KindName(session_->kind)) + " \"" +
                  session_->placement + "\" for " + SecondsText(session_->duration) + " s");
  if (overlay_) overlay_->OnAdShown(*session_);
  if (session_->duration <= 0.0f) Finish(true);
  return true;
}

void LocalAdPlayer::Close() {
  if (session_) Finish(false);
}

void LocalAdPlayer::SetOverlay(AdOverlay* overlay) {
  if (overlay_ == overlay) return;
  overlay_ = overlay;
  if (overlay_ && session_) overlay_->OnAdShown(*session_);
}

void LocalAdPlayer::Update() {
  if (!session_) return;
  session_->elapsed += time().unscaledDeltaTime;
  // A small tolerance so that "3 s of frames" counts as 3 s despite rounding of the steps.
  if (session_->elapsed + 1e-4f >= session_->duration) {
    Finish(true);
    return;
  }
  if (overlay_) overlay_->OnAdProgress(*session_);
}

void LocalAdPlayer::OnDestroy() {
  // Torn down with the run: nobody is left to reward, so the ad just ends.
  if (session_ && overlay_) overlay_->OnAdHidden(*session_, false);
  session_.reset();
  onFinished_ = nullptr;
}

void LocalAdPlayer::Finish(bool watchedToEnd) {
  // Cleared before the handlers run: a handler may start the next ad at once.
  AdSession ended = *session_;
  auto handler = std::move(onFinished_);
  session_.reset();
  onFinished_ = nullptr;
  eng::Debug::Log("Local ads: \"" + ended.placement + "\" " + (watchedToEnd ? "watched to the end" : "closed early"));
  if (overlay_) overlay_->OnAdHidden(ended, watchedToEnd);
  if (handler) handler(watchedToEnd);
}
