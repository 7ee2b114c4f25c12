#pragma once
// The last stage of a layered nail: collects the three stripe colours as they are picked, then
// dresses the nail in the reveal material with their gradient and brings out the reveal tool.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"

namespace eng {
class Material;
class ParticleSystem;
}  // namespace eng

class TextureRevealStepController : public eng::ComponentOf<TextureRevealStepController> {
 public:
  eng::Ref<eng::GameObject> revealTool;
  std::vector<eng::Color> color;  // stripe colours in pick order
  std::shared_ptr<eng::Material> revalMaterial;
  eng::Ref<eng::GameObject> nailParent;  // its first child is the nail being decorated
  std::vector<eng::Ref<eng::ParticleSystem>> splashColor;

  void Awake() override;

  void PickColor(eng::Color col);
  void OnRevealStarted();
  void OnRevealFinished();
};
