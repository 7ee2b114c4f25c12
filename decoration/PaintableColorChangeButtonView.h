#pragma once
// One colour button of the painting panel: shows the colour's picture and picks it when pressed.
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

  void InitializeButton(const PaintableColorConfig* color);
  const PaintableColorConfig* color() const { return _assosiatedColor; }

  void Awake() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  const PaintableColorConfig* _assosiatedColor = nullptr;
};
