#include "marble/PouringColorChangeButtonsContainer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "marble/ChangeColorButtonView.h"
#include "marble/MarbleNames.h"

void PouringColorChangeButtonsContainer::Awake() {
  _transformCached = &transform();
  if (!config || !config->changeColorButtonPrefab) {
    eng::Debug::LogWarning("PouringColorChangeButtonsContainer: no colour button template, the row stays empty");
    return;
  }
  for (const PouringColorConfig& color : config->colors) {
    eng::GameObject* button = gameObject()->scene()->Instantiate(*config->changeColorButtonPrefab, _transformCached);
    // Numbered in row order, so the buttons can be told apart (the player bot picks by name).
    button->SetName(marble_set::ColorButton(static_cast<int>(_transformCached->children().size()) - 1));
    button->SetActive(true);
    if (auto* view = button->GetComponent<ChangeColorButtonView>()) view->Initialize(color);
  }
}
