#pragma once
// What the player sees while a local stand-in ad plays: a full-screen card with a little
// animated "video", a countdown ring and a close button. Closing a rewarded video early ends
// it without the reward.
#include <string>

#include "engine/core/Component.h"
#include "services/AdOverlay.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

class LocalAdOverlayView : public eng::ComponentOf<LocalAdOverlayView>, public AdOverlay {
 public:
  // The covering panel's name: while it is shown a video is playing.
  static constexpr const char* kPanelName = "AdPlayer";
  eng::Ref<eng::GameObject> panel;
  eng::Ref<eng::Text> title;
  eng::Ref<eng::Text> countdown;
  eng::Ref<eng::Image> ring;
  eng::Ref<eng::Button> closeButton;
  eng::Ref<eng::GameObject> spinner;  // turns while the ad plays

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void OnAdShown(const AdSession& session) override;
  void OnAdProgress(const AdSession& session) override;
  void OnAdHidden(const AdSession& session, bool watchedToEnd) override;
  void Close();

  bool showing() const { return !placement_.empty(); }

 private:
  std::string placement_;
  bool attached_ = false;
};
