/*
 * Bakes a short list of colours into a one-row gradient texture and feeds it to the renderer's
 * material. The caller fills color and then calls SetupColor, which builds the keys, finds the
 * renderer and has AssignGradient sample them through Evaluate. After that only reveal changes,
 * and Update passes it on each frame.
 */
#include "decoration/GradientToMaterialSampler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

void GradientToMaterialSampler::SetupColor() {
  reveal = 0.0f;
  if (color.size() < 3) {
    eng::Debug::LogWarning("ZP_DEBUG:: gradient needs three colours, got " + std::to_string(color.size()) +
                           "; the missing ones repeat the last");
  }
  // Falls back to the last colour given, so with two colours the third repeats the second; with
  // none, all keys are white.
  auto at = [this](std::size_t i) {
    if (color.empty()) return eng::Color(1.0f, 1.0f, 1.0f, 1.0f);
    return color[std::min(i, color.size() - 1)];
  };
  gradient = {{at(2), 0.0f}, {at(1), 0.3f}, {at(1), 0.6f}, {at(0), 1.0f}};
  for (ColorKey& key : gradient) key.color.a = 1.0f;
  _renderer = GetComponent<eng::Renderer>();
  AssignGradient();
}

eng::Color GradientToMaterialSampler::Evaluate(float t) const {
  if (gradient.empty()) return eng::Color(1.0f, 1.0f, 1.0f, 1.0f);
  if (t <= gradient.front().time) return gradient.front().color;
  for (std::size_t i = 1; i < gradient.size(); ++i) {
    const ColorKey& a = gradient[i - 1];
    const ColorKey& b = gradient[i];
    if (t <= b.time) {
      const float span = b.time - a.time;
      // Position between the two keys: t = 0.15 between keys at 0 and 0.3 gives 0.5, an even mix.
      // Two keys at the same time would divide by zero, so they take the later colour.
      const float k = span > 0.0f ? (t - a.time) / span : 1.0f;
      return eng::Color(a.color.r + (b.color.r - a.color.r) * k, a.color.g + (b.color.g - a.color.g) * k,
                        a.color.b + (b.color.b - a.color.b) * k, 1.0f);
    }
  }
  return gradient.back().color;
}

std::shared_ptr<eng::Material> GradientToMaterialSampler::TargetMaterial() const {
  if (!_renderer) return nullptr;
  return useSharedMaterial ? _renderer->sharedMaterial() : _renderer->material();
}

void GradientToMaterialSampler::AssignGradient() {
  _texture = std::make_shared<eng::Texture>(kTextureWidth, 1);
  _texture->mipmaps = true;
  _texture->wrap = eng::Texture::Wrap::Clamp;
  for (int i = 0; i < kTextureWidth; ++i) {
    // Texel i samples i / 256, so texel 128 reads 0.5, inside the flat middle band.
    eng::Color c = Evaluate(static_cast<float>(i) / static_cast<float>(kTextureWidth));
    c.a = 1.0f;
    _texture->SetPixel(i, 0, c);
  }
  _texture->MarkChanged();
  if (!_renderer) {
    eng::Debug::LogWarning("ZP_DEBUG:: gradient sampler on \"" + gameObject()->name() + "\" has no renderer");
    return;
  }
  if (auto material = TargetMaterial()) material->SetTexture("_Gradient", _texture);
  if (auto shared = _renderer->sharedMaterial()) shared->SetFloat("_Reveal", 0.0f);
}

void GradientToMaterialSampler::Update() {
  if (auto material = TargetMaterial()) material->SetFloat("_Reveal", reveal);
}

// The colours are dropped but the baked texture stays, so color must be filled again before the
// next SetupColor.
void GradientToMaterialSampler::OnDisable() { color.clear(); }
