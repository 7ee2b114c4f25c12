#pragma once
// The shaders the game's materials name, with the properties each starts with. The renderer
// draws a material whose shader is not listed here with the lit default.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Mathf.h"

namespace eng {

namespace shaders {
// Lit, glossy: "_Color", "_MainTex", "_Metallic", "_Glossiness", "_BumpMap" (+"_BumpScale"),
// "_EmissionColor" with keyword "_EMISSION", detail albedo ×2 with "_DETAIL_MULX2" and
// "_DetailAlbedoMap"; keyword "_ALPHABLEND_ON" draws it blended.
inline constexpr std::string_view kStandard = "Standard";
// The colour layer drawn over a nail's base (material slot 1): "_Color", "_MainTex", "_Amount"
// (1 hides the colour, 0 shows it all), "_StencilAlpha" (coverage from the texture's alpha),
// "_Metalic", "_Smoothness", "_NormalMap".
inline constexpr std::string_view kNailColorLayer = "Nail/ColorLayer";
inline constexpr std::string_view kUnlitColor = "Unlit/Color";       // "_Color" × vertex colour
inline constexpr std::string_view kUnlitTexture = "Unlit/Texture";   // "_MainTex" × "_Color"
inline constexpr std::string_view kUnlitTransparent = "Unlit/Transparent";
// A glowing outline whose opacity is "_Color".a × "_Alpha".
inline constexpr std::string_view kOutlinePulse = "Outline/Pulse";
// The pouring surface: 256 ring colours "_ColorsArray", ring index growing with the squared
// distance from the uv centre (the same mapping the baked surface texture uses).
inline constexpr std::string_view kRingSurface = "Fluid/Rings";
// A gradient across the nail ("_Gradient", along v) revealed up to "_Reveal" (0..1) over "_Color".
inline constexpr std::string_view kGradientReveal = "Reveal/Gradient";
}  // namespace shaders

enum class ShaderBlend { Opaque, Alpha, Additive };

struct ShaderPropertyDefault {
  enum class Kind { Float, Color, Texture } kind;
  std::string name;
  float value = 0.0f;
  Color color{1.0f};
};

struct ShaderInfo {
  std::string_view name;
  int renderQueue = 2000;  // < 2500 opaque, drawn first; >= 2500 blended, back to front
  ShaderBlend blend = ShaderBlend::Opaque;
  bool lit = true;
  std::vector<ShaderPropertyDefault> properties;
};

class ShaderLibrary {
 public:
  // Null for a shader name nobody knows.
  static const ShaderInfo* Find(std::string_view name);
  static const ShaderInfo& Default();  // the lit "Standard"
  static const std::vector<ShaderInfo>& All();
};

}  // namespace eng
