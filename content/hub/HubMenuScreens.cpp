#include "content/hub/HubMenuScreens.h"

#include "content/meta/CollectionScreenBuilder.h"
#include "content/meta/SettingsScreenBuilder.h"
#include "content/meta/ToolsScreenBuilder.h"
#include "engine/core/GameObject.h"
#include "hub/HubState.h"
#include "meta/CollectionState.h"
#include "meta/SettingsState.h"
#include "meta/ToolsState.h"
#include "rewards/CelebrationState.h"
#include "services/ScreenShotHandler.h"

namespace {

// Right above the hub screen, below the coin header and the popups.
void PlaceAboveHub(eng::GameObject* screen, eng::GameObject* hubScreen) {
  // Each later call takes the same slot and pushes earlier screens up: with the hub at 2, tools
  // gets 3, then settings takes 3 and tools moves to 4.
  screen->transform().SetSiblingIndex(hubScreen->transform().GetSiblingIndex() + 1);
}

}  // namespace

void WireMenuScreens(eng::GameObject* hubScreen, eng::GameObject* flowRoot) {
  eng::GameObject* canvas = hubScreen->transform().parent()->gameObject();
  const HubState* hub = flowRoot->GetComponent<HubState>();

  if (auto* tools = flowRoot->GetComponent<ToolsState>()) {
    ToolsScreen screen = BuildToolsScreen(canvas);
    PlaceAboveHub(screen.root, hubScreen);
    tools->screen = screen.root;
    tools->mToolUi = screen.ui;
  }
  if (auto* settings = flowRoot->GetComponent<SettingsState>()) {
    SettingsScreen screen = BuildSettingsScreen(canvas);
    PlaceAboveHub(screen.root, hubScreen);
    settings->screen = screen.root;
    settings->mSettingsUi = screen.ui;
    settings->mainCamera = hub ? hub->mainCamera : nullptr;
  }
  if (auto* collection = flowRoot->GetComponent<CollectionState>()) {
    CollectionScreen screen = BuildCollectionScreen(canvas);
    PlaceAboveHub(screen.root, hubScreen);
    collection->screen = screen.root;
    collection->mCollectionUi = screen.ui;
  }
  // The finished nails are photographed for the collection once the celebration shows them.
  auto* snapshots = flowRoot->scene()->CreateObject("ScreenShotHandler")->AddComponent<ScreenShotHandler>();
  // A square on the raised hand as the celebration frames it, thumb to little finger, nails to
  // wrist, with her smile beside it.
  snapshots->captureArea = {0.01f, 0.27f, 0.76f, 0.0f};
  CelebrationState::HandShown.Add(snapshots, [snapshots] { snapshots->TakeScreenShot(); });
}
