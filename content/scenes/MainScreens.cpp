/*
 * Builds the main canvas and everything laid on it: the hub screen, the coin header, the popup
 * holder with its dialogs and the fade overlay. The pieces are gathered in one MainScreens value,
 * which scene building then uses for wiring. The hub, the popup holder and the fade are left
 * inactive, so another part has to switch them on.
 */
#include "content/scenes/MainScreens.h"

#include "content/hub/HubScreenBuilder.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ConfirmationUi.h"
#include "framework/FadeOverlay.h"
#include "framework/HeaderUi.h"
#include "framework/PopupManager.h"
#include "hub/ItemsPopupUi.h"

using namespace ui::palette;
using namespace ui::anchor;

namespace {


// The stretched "Header" is only a frame; the visible pill hangs from its top right corner.
// HeaderUi is handed the count label, so the "0" is just the text it starts with.
eng::GameObject* BuildHeader(eng::GameObject* canvas) {
  eng::GameObject* header = ui::Stretched(canvas, "Header");
  eng::Image* pill = ui::Panel(header, "CoinPill", {kTopRight, {330, 110}, {-200, -100}}, kCard, 55.0f);
  pill->raycastTarget = false;
  ui::CoinIcon(pill->gameObject(), "Coin", {{0.0f, 0.5f}, {96, 96}, {58, 0}});
  eng::Text* count = ui::Label(pill->gameObject(), "CoinText", "0", 58, kPlum, {kCenter, {200, 90}, {40, 0}}, true);
  header->AddComponent<HeaderUi>()->mCurrencyText = count;
  return header;
}

// The holder darkens the screen behind every popup and takes the touches meant for the game.
eng::GameObject* BuildPopupHolder(eng::GameObject* canvas, ConfirmationUi*& confirmation) {
  eng::GameObject* holder = ui::Stretched(canvas, "PopupHolder");
  holder->AddComponent<eng::Image>()->color = kDim;

  eng::GameObject* dialog = ui::Stretched(holder, "ConfirmationPopup");
  // Handed back through the reference parameter, because the return value is already taken by the
  // holder.
  confirmation = dialog->AddComponent<ConfirmationUi>();
  eng::Image* panel = ui::Panel(dialog, "Panel", {kCenter, {880, 600}, {0, 40}}, kCard, 64.0f);
  eng::GameObject* p = panel->gameObject();
  ui::LocalizedLabel(p, "Title", "confirm_title", 76, kPlum, {kTop, {780, 130}, {0, -120}}, true);
  ui::LocalizedLabel(p, "Message", "confirm_quit", 52, kLavender, {kCenter, {760, 160}, {0, 30}});
  eng::Button* yes = ui::Button(p, "YesButton", "yes", {kBottom, {340, 140}, {-190, 120}}, kMint, true);
  eng::Button* no = ui::Button(p, "NoButton", "no", {kBottom, {340, 140}, {190, 120}}, kPink, true);
  // Both buttons call the component on the dialog that contains them, so buttons and handler
  // belong to the same subtree.
  yes->onClick.Add(confirmation, &ConfirmationUi::_YesClicked);
  no->onClick.Add(confirmation, &ConfirmationUi::_NoClicked);
  // Only the holder is switched off; the confirmation dialog inside it is not deactivated here.
  holder->SetActive(false);
  return holder;
}

// The overlay covers the whole canvas, so both its image and its canvas group are told to let
// touches through. Otherwise it would swallow input for as long as it is active.
eng::GameObject* BuildFadeIn(eng::GameObject* canvas) {
  eng::GameObject* fade = ui::Stretched(canvas, "FadeIn");
  auto* image = fade->AddComponent<eng::Image>();
  image->color = eng::mathf::Rgb(255, 240, 246);
  image->raycastTarget = false;
  fade->AddComponent<eng::CanvasGroup>()->blocksRaycasts = false;
  fade->AddComponent<FadeOverlay>();
  fade->SetActive(false);
  return fade;
}

}  // namespace

MainScreens BuildMainScreens(eng::Scene& scene) {
  MainScreens s;
  s.canvas = ui::Canvas(scene, "MainCanvas", 10);
  s.hub = BuildHubScreen(s.canvas);
  s.hubScreen = s.hub.root;
  s.playButton = s.hub.playButton;
  s.header = BuildHeader(s.canvas);
  s.popupHolder = BuildPopupHolder(s.canvas, s.confirmation);
  s.fadeIn = BuildFadeIn(s.canvas);
  s.hubScreen->SetActive(false);

  // The manager sits on the canvas, which stays active, and not on the holder, which starts
  // inactive.
  auto* manager = s.canvas->AddComponent<PopupManager>();
  manager->mHolder = s.popupHolder;
  auto* config = s.canvas->AddComponent<PopupManagerConfig>();
  config->mConfirmationPopup = s.confirmation;
  // Needs the popup holder as parent, so it comes after BuildPopupHolder. It also supplies the
  // close button kept in itemsClose.
  config->mItemsPopup = BuildItemsPopup(s.popupHolder, s.itemsClose);
  return s;
}
