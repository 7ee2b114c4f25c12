#include "framework/PopupSetting.h"

#include "services/DNVelaManager.h"

namespace {
// An unset reference counts as not shown.
bool Shown(const eng::GameObject* go) { return go && go->activeInHierarchy(); }
}  // namespace

void PopupSetting::OnEnable() {
  DNVelaManager* vela = DNVelaManager::instance();
  if (!vela) return;
  vela->OnShowMSG("load_msg");
  if (Shown(main)) vela->OnHideVela();
}

void PopupSetting::OnDisable() {
  DNVelaManager* vela = DNVelaManager::instance();
  if (!vela) return;
  if (Shown(main)) vela->OnShowVela();
  if (!Shown(setting) && !Shown(Celebration) && !Shown(ItemUnlock) && !Shown(ToolUnlock) && !Shown(TipJar)) {
    vela->OnHideMSG("load_msg");
  }
}

