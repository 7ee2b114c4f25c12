#pragma once
// On a full-screen panel: switches the publisher's native ad placements while the panel is open.
#include "engine/core/Component.h"

class PopupSetting : public eng::ComponentOf<PopupSetting> {
 public:
  eng::Ref<eng::GameObject> setting;
  eng::Ref<eng::GameObject> Celebration;
  eng::Ref<eng::GameObject> ItemUnlock;
  eng::Ref<eng::GameObject> ToolUnlock;
  eng::Ref<eng::GameObject> TipJar;
  eng::Ref<eng::GameObject> main;

  void OnEnable() override;
  void OnDisable() override;
};
