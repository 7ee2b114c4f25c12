#pragma once
// Wires the privacy buttons of a panel once the maker's plug-in layer is ready: the privacy
// settings dialog when the layer asks for it, otherwise the terms of use and the privacy policy,
// opened in the system browser. The panel calls Show when it opens and Hide when it closes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace eng {
class Button;
}

class PrivacySettingsManager : public eng::ComponentOf<PrivacySettingsManager> {
 public:
  eng::Ref<eng::Button> btnTermsOfUse;
  eng::Ref<eng::Button> btnPrivacyPolicy;
  eng::Ref<eng::Button> btnPrivacySettings;
  // Empty: the addresses of the services settings.
  std::string termsOfUseURL;
  std::string privacyPolicyURL;

  void Awake() override;
  void OnEnable() override;

  // Waits (a frame at a time) for the plug-in layer, then sets the buttons up. Each call adds
  // the click actions once more, so a second Show without Hide opens a page twice. Called
  // while the panel is still opening, the wait starts once this component is active.
  void Show();
  // Removes every click action of the three buttons.
  void Hide();
  void OnPrivacySettingsButtonClick();
  void OpenBrowser(const std::string& url);

 private:
  eng::Coroutine WaitForCore();
  int pendingShows_ = 0;
  void ToggleButtons();
};
