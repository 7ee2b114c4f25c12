#pragma once
// The plain strip behind the publisher's banner at the bottom of the screen. It is laid out for
// the last banner height the publisher reported (kept for the whole run, so a screen built later
// starts with the right strip) and stays hidden until a height is known.
#include "engine/core/Component.h"

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

class BackgroundController : public eng::ComponentOf<BackgroundController> {
 public:
  // A banner that reports no height yet is laid out as this tall.
  static constexpr int kUnreportedBannerHeight = 170;
  // The banner a development run lays out when it has no publisher.
  static constexpr int kEditorBannerHeight = 200;
  // The strip is this much taller than the banner and reaches this far below the screen's edge.
  static constexpr int kMargin = 20;
  static constexpr float kBelowEdge = 10.0f;

  eng::Ref<eng::GameObject> backgroundImage;  // set in the scene
  // A development run without the publisher, which lays out a banner of kEditorBannerHeight.
  bool runsInEditor = false;

  // The rectangle of `backgroundImage`, taken when the component is created.
  eng::RectTransform* backgroundRect() const { return backgroundRect_; }
  // The last banner height laid out in this run; 0 before any.
  static int backgroundLastHeight();

  void Awake() override;

  // Lays the strip out for a banner `adHeight` tall and shows it. A second report of 0 means the
  // banner has not measured itself yet: it is taken as kUnreportedBannerHeight.
  void ShowBannersBackground(int adHeight);

 private:
  eng::Ref<eng::RectTransform> backgroundRect_;
};
