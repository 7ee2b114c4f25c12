#include "services/BackgroundController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace {

// The banner height is the publisher's, not a screen's: it outlives every strip of the run.
struct LastBannerHeight {
  int value = 0;
};

int& StoredHeight() { return eng::Runtime::Current().Singleton<LastBannerHeight>().value; }

}  // namespace

int BackgroundController::backgroundLastHeight() { return StoredHeight(); }

void BackgroundController::Awake() {
  backgroundRect_ = backgroundImage ? backgroundImage->GetComponent<eng::RectTransform>() : nullptr;
  if (!backgroundRect_) {
    eng::Debug::LogWarning("BackgroundController: no background image with a rectangle; the banner strip stays hidden");
  }
  if (StoredHeight() > 0) ShowBannersBackground(StoredHeight());
  // Runs after the stored height, so the editor height wins and replaces it.
  if (runsInEditor) ShowBannersBackground(kEditorBannerHeight);
}

void BackgroundController::ShowBannersBackground(int adHeight) {
  int height = adHeight;
  // A 0 after a known height is stored and flattens the strip; a 0 while 0 is stored lays out 170.
  if (adHeight == 0 && adHeight == StoredHeight()) {
    height = kUnreportedBannerHeight;
  } else {
    StoredHeight() = adHeight;
  }
  eng::Debug::Log("ShowBannersBackground:: Banner Height:: " + std::to_string(height));
  const int stripHeight = height > 0 ? height + kMargin : 0;
  if (backgroundRect_) {
    backgroundRect_->sizeDelta.y = static_cast<float>(stripHeight);
    // For a banner of 170 the strip is 190 tall and y is 190 * 0.5 - 10 = 85.
    const float y = stripHeight > 0 ? static_cast<float>(stripHeight) * 0.5f - kBelowEdge : 0.0f;
    backgroundRect_->SetAnchoredPosition({backgroundRect_->anchoredPosition().x, y});
  }
  if (backgroundImage) backgroundImage->SetActive(true);
  eng::Debug::Log("ShowBannersBackground:: Banner Height:: " + std::to_string(stripHeight));
}
