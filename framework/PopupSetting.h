#pragma once
// On a full-screen panel: switches the publisher's native ad placements while the panel is open.
#include "engine/core/Component.h"

class PopupSetting : public eng::ComponentOf<PopupSetting> {
 public:
  eng::GameObject* setting = nullptr;
  eng::GameObject* Celebration = nullptr;
  eng::GameObject* ItemUnlock = nullptr;
  eng::GameObject* ToolUnlock = nullptr;
  eng::GameObject* TipJar = nullptr;
  eng::GameObject* main = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;
};
