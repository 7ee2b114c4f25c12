#pragma once
// One colour button of the painting panel: shows the colour's picture, picks it when pressed and
// marks itself while its colour is the one loaded on the brush.
#include "decoration/PaintableColorConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

class PaintableColorChangeButtonView : public eng::ComponentOf<PaintableColorChangeButtonView> {
 public:
  static inline eng::Event<const PaintableColorConfig*> ColorSelected;

  eng::Ref<eng::Image> bottleImage;
  eng::Ref<eng::Button> _button;
  // Shown while this button's colour is loaded.
  eng::Ref<eng::GameObject> selectedMark;

  void InitializeButton(const PaintableColorConfig* color);
  const PaintableColorConfig* color() const { return _assosiatedColor; }

  void Awake() override;

 private:
  void OnColorChange(const PaintableColorConfig* loaded);

  const PaintableColorConfig* _assosiatedColor = nullptr;
};
