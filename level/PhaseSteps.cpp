#include "level/PhaseSteps.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/InputManager.h"
#include "level/PlayScreenNames.h"
#include "progress/Progress.h"

namespace phase_steps {

void SetToolInput(bool on) {
  if (InputManager* input = InputManager::inst()) input->IS_READY_TO_MOVE = on;
}

void RaiseMiniLevel() {
  Progress& progress = Progress::Instance();
  progress.SetCurrentMiniLevel(progress.CurrentMiniLevel() + 1);
}

void ResetProgressFiller(eng::GameObject* panel) {
  if (!panel) return;
  eng::Transform* filler = panel->transform().FindDeep(play_screen::kProgressFiller);
  if (!filler) return;
  if (auto* image = filler->gameObject()->GetComponent<eng::Image>()) image->fillAmount = 0.0f;
}

}  // namespace phase_steps
