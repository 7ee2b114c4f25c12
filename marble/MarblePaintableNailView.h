#pragma once
// The nail that receives the marble pattern: reports its own colour when the dip starts (the
// colour clean water leaves on it) and wears the pattern as a detail texture afterwards.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Texture.h"
#include "progress/GameEnums.h"
#include "progress/MarblePaintingSubState.h"

namespace eng {
class Material;
class Renderer;
}  // namespace eng

class MarblePaintableNailView : public eng::ComponentOf<MarblePaintableNailView> {
 public:
  eng::Ref<eng::Renderer> _renderer;
  static inline eng::Event<eng::Color> BaseNailColorDefined;

  void Awake() override;
  // The colour a gradient powder gives the nail under the pattern.
  static eng::Color GradientPowderBaseColor(Powder powder);
  static bool IsGradientPowder(Powder powder);
  // The colour clean water leaves on a nail of this material and powder: the table's for a
  // gradient powder, otherwise the colour the nail shows (main colour times its picture).
  static eng::Color BaseColorOf(const eng::Material& material, Powder powder);
  static eng::Color MeanColor(const eng::Texture& texture);
  // Puts the pattern on the nail (done for this nail when the pattern is ready).
  void ApplyPattern(std::shared_ptr<eng::Texture> texture);

 private:
  void OnStepStarted(MarblePaintingSubState s);
  void OnTextureApplyRequested(std::shared_ptr<eng::Texture> texture) { ApplyPattern(std::move(texture)); }
};
