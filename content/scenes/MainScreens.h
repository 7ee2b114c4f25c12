#pragma once
// The screens of the game scene that exist so far: the coin header, the salon-front screen, the
// popup holder with the items popup and the yes/no dialog, and the fade-in overlay.
namespace eng {
class GameObject;
class Scene;
}  // namespace eng

class ConfirmationUi;
class ScreenPopup;

struct MainScreens {
  eng::GameObject* canvas = nullptr;
  eng::GameObject* header = nullptr;
  eng::GameObject* hubScreen = nullptr;
  eng::GameObject* playButton = nullptr;
  eng::GameObject* popupHolder = nullptr;
  ScreenPopup* itemsPopup = nullptr;
  ConfirmationUi* confirmation = nullptr;
  eng::GameObject* fadeIn = nullptr;
};

MainScreens BuildMainScreens(eng::Scene& scene);
