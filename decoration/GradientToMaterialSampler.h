#pragma once
// Turns three colours into a gradient on the nail's material: the third colour at the cuticle end
// (0), the second across the middle (0.3 to 0.6) and the first at the tip end (1), sampled into a
// 256 x 1 texture given to the material as "_Gradient". `reveal` (0..1, driven by the reveal tool)
// goes to "_Reveal" every frame.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"

namespace eng {
class Material;
class Renderer;
class Texture;
}  // namespace eng

class GradientToMaterialSampler : public eng::ComponentOf<GradientToMaterialSampler> {
 public:
  struct ColorKey {
    eng::Color color;
    float time = 0.0f;
  };
  // Colour keys in time order (alpha is always 1).
  std::vector<ColorKey> gradient;
  std::vector<eng::Color> color;  // filled by the caller with at least three
  bool useSharedMaterial = false;
  float reveal = 0.0f;

  static constexpr int kTextureWidth = 256;

  void SetupColor();
  void AssignGradient();
  // The gradient at t (0..1), clamped to the first and last keys.
  eng::Color Evaluate(float t) const;
  std::shared_ptr<eng::Texture> texture() const { return _texture; }

  void Update() override;
  void OnDisable() override;

 private:
  std::shared_ptr<eng::Material> TargetMaterial() const;

  std::shared_ptr<eng::Texture> _texture;
  eng::Ref<eng::Renderer> _renderer;
};
