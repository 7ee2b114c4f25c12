#pragma once
// The screens of the game scene that exist so far: the coin header, the salon-front screen, the
// popup holder with the yes/no dialog, and the fade-in overlay.
#include "content/hub/HubScreenBuilder.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

class ConfirmationUi;

struct MainScreens {
  eng::GameObject* canvas = nullptr;
  eng::GameObject* header = nullptr;
  eng::GameObject* hubScreen = nullptr;
  eng::GameObject* playButton = nullptr;
  HubScreen hub;
  eng::GameObject* itemsClose = nullptr;  // the items popup's close button
  eng::GameObject* popupHolder = nullptr;
  ConfirmationUi* confirmation = nullptr;
  eng::GameObject* fadeIn = nullptr;
};

MainScreens BuildMainScreens(eng::Scene& scene);
