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

  eng::Image* bottleImage = nullptr;
  eng::Button* _button = nullptr;
  // Shown while this button's colour is loaded.
  eng::GameObject* selectedMark = nullptr;

  void InitializeButton(const PaintableColorConfig* color);
  const PaintableColorConfig* color() const { return _assosiatedColor; }

  void Awake() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void OnColorChange(const PaintableColorConfig* loaded);

  const PaintableColorConfig* _assosiatedColor = nullptr;
};
