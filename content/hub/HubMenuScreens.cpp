#include "content/hub/HubMenuScreens.h"

#include <string>

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/GameFlow.h"
#include "framework/ScreenState.h"
#include "meta/CollectionState.h"
#include "meta/SettingsState.h"
#include "meta/ToolsState.h"

using namespace ui::palette;

namespace {

// Each frame goes right above the hub screen, below the coin header and the popups.
eng::GameObject* BuildFrame(eng::GameObject* hubScreen, const std::string& name, const std::string& titleKey,
                            GameFlow* flow) {
  eng::GameObject* screen = ui::Stretched(hubScreen->transform().parent()->gameObject(), name);
  screen->transform().SetSiblingIndex(hubScreen->transform().GetSiblingIndex() + 1);
  screen->AddComponent<eng::Image>()->color = eng::mathf::Rgb(252, 232, 240);
  eng::Image* card = ui::Panel(screen, "TitleCard", {{0.5f, 1.0f}, {760, 170}, {0, -180}}, kCard, 64.0f);
  card->raycastTarget = false;
  ui::LocalizedLabel(card->gameObject(), "Title", titleKey, 90, kPlum, {{0.5f, 0.5f}, {700, 140}, {0, 0}}, true);
  eng::Button* back = ui::Button(screen, "BackButton", "hub_back", {{0.5f, 0.0f}, {480, 160}, {0, 300}}, kPink,
                                 true, 70);
  if (flow) back->onClick.Add([flow] { flow->_SwitchState(GameState::Hub); });
  screen->SetActive(false);
  return screen;
}

void Give(ScreenState* state, eng::GameObject* hubScreen, const std::string& name, const std::string& titleKey,
          GameFlow* flow) {
  if (state && !state->screen) state->screen = BuildFrame(hubScreen, name, titleKey, flow);
}

}  // namespace

void WireMenuScreens(eng::GameObject* hubScreen, eng::GameObject* flowRoot) {
  GameFlow* flow = flowRoot->GetComponent<GameFlow>();
  Give(flowRoot->GetComponent<ToolsState>(), hubScreen, "ToolsScreen", "hub_tools", flow);
  Give(flowRoot->GetComponent<SettingsState>(), hubScreen, "SettingsScreen", "hub_settings", flow);
  Give(flowRoot->GetComponent<CollectionState>(), hubScreen, "CollectionScreen", "hub_collection", flow);
}
