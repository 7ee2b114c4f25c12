#pragma once
// The hub screen's plain buttons, passed on as events: the hub state listens and switches screens.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class HubUiEvents : public eng::ComponentOf<HubUiEvents> {
 public:
  eng::Event<> OnPlayClicked;
  eng::Event<> OnNailShapesClicked;
  eng::Event<> OnToolsClicked;
  eng::Event<> OnSalonClicked;
  eng::Event<> OnSettingsClicked;
  eng::Event<> OnCollectionClicked;
  eng::Event<> OnVipClicked;  // the VIP button talks to HubUi directly; kept for scene bindings
  eng::Event<> OnVipSkipped;

  // Button handlers, bound in the scene.
  void PlayClicked() { OnPlayClicked(); }
  void NailShapesClicked() { OnNailShapesClicked(); }
  void ToolsClicked() { OnToolsClicked(); }
  void SalonClicked() { OnSalonClicked(); }
  void SettingsClicked() { OnSettingsClicked(); }
  void CollectionClicked() { OnCollectionClicked(); }
  void VipSkipped() { OnVipSkipped(); }
};
