/*
 * Turns a click on a paint button into a colour request.
 */
#include "marble/ChangeColorButtonView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void ChangeColorButtonView::Awake() {
  if (auto* button = GetComponent<eng::Button>()) button->onClick.Add(this, &ChangeColorButtonView::OnButtonClicked);
}

void ChangeColorButtonView::Initialize(const PouringColorConfig& config) {
  if (colorImage) {
    colorImage->sprite = config.uiSprite;
    // Without a picture the button shows the paint itself.
    if (!config.uiSprite) colorImage->color = config.paintColor;
  }
  // Stored even without an image, so a click still sends the configured colour.
  _targetColor = config.paintColor;
}
