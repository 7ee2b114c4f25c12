#include "framework/LocalAdOverlayView.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/LocalizationManager.h"
#include "services/LocalPublisherSdk.h"

namespace {
LocalPublisherSdk* LocalSdk() { return dynamic_cast<LocalPublisherSdk*>(&PublisherSdk::Current()); }
}  // namespace

void LocalAdOverlayView::Awake() {
  if (panel) panel->SetActive(false);
  if (closeButton) closeButton->onClick.Add(this, &LocalAdOverlayView::Close);
  if (LocalPublisherSdk* sdk = LocalSdk()) {
    sdk->SetOverlay(this);
    attached_ = true;
  }
}

void LocalAdOverlayView::OnDestroy() {
  if (!attached_) return;
  if (LocalPublisherSdk* sdk = LocalSdk()) sdk->SetOverlay(nullptr);
}

void LocalAdOverlayView::OnAdShown(const AdSession& session) {
  placement_ = session.placement;
  if (panel) panel->SetActive(true);
  if (title) {
    const char* key = session.kind == AdKind::RewardedVideo ? "ad_rewarded" : "ad_interstitial";
    LocalizationManager* loc = LocalizationManager::instance();
    title->text = loc ? loc->GetLocalizedValue(key) : key;
  }
  OnAdProgress(session);
}

void LocalAdOverlayView::OnAdProgress(const AdSession& session) {
  if (ring) ring->fillAmount = session.duration > 0.0f ? session.elapsed / session.duration : 1.0f;
  if (countdown) countdown->text = std::to_string(static_cast<int>(std::ceil(session.remaining())));
}

void LocalAdOverlayView::OnAdHidden(const AdSession&, bool) {
  placement_.clear();
  if (panel) panel->SetActive(false);
}

void LocalAdOverlayView::Close() {
  if (placement_.empty()) return;
  if (LocalPublisherSdk* sdk = LocalSdk()) sdk->CloseAd(placement_);
}

void LocalAdOverlayView::Update() {
  if (spinner && showing()) spinner->transform().Rotate({0.0f, 0.0f, -180.0f * time().unscaledDeltaTime});
}
