#pragma once
// The shaders materials name: each registered once by name with its GLSL, the textures it
// samples, the switches it reads from material keywords and the properties a material made for
// it starts with. The engine registers its generic shaders itself (BuiltinShaders); the game
// registers its own from its content. The renderer draws a material whose shader is not
// registered with the lit "Standard" (after one warning per name).
//
// Sources are bodies without a version line, written for both desktop GL 3.3 core and GLSL
// ES 3.0. An empty vertex body uses the mesh vertex stage, which hands the fragment stage
//   in vec3 vWorldPos; in vec3 vNormal; in vec4 vTangent; in vec2 vUv; in vec4 vColor;
// and the renderer declares those inputs, `out vec4 fragColor` and the frame's uniforms in front
// of every fragment body. A lit shader's fragment body may also call the engine's lighting:
//   vec3 SurfaceNormal();                                  // facing the viewer
//   vec3 PerturbNormal(vec3 n, vec3 mapSample, float scale);
//   vec3 Shade(vec3 albedo, vec3 n, float metallic, float smoothness);
// Per draw the renderer sets uModel, uNormalMatrix, uViewProj, uCameraPos and uAlphaBlend (1 for
// blended draws), every float, colour and vector property of the material, and per sampler the
// texture (or its fallback), "<name>_ST" (scale xy, offset zw) and its presence flag.
#include <cstdint>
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
inline constexpr std::string_view kUnlitColor = "Unlit/Color";       // "_Color" × vertex colour
inline constexpr std::string_view kUnlitTexture = "Unlit/Texture";   // "_MainTex" × "_Color"
inline constexpr std::string_view kUnlitTransparent = "Unlit/Transparent";
// A glowing outline whose opacity is "_Color".a × "_Alpha".
inline constexpr std::string_view kOutlinePulse = "Outline/Pulse";
}  // namespace shaders

enum class ShaderBlend { Opaque, Alpha, Additive };

struct ShaderPropertyDefault {
  enum class Kind { Float, Color, Texture } kind;
  std::string name;
  float value = 0.0f;
  Color color{1.0f};
};

// A texture the shader samples, bound from the material property of the same name.
struct ShaderSampler {
  enum class Fallback { White, FlatNormal };  // bound when the material has no texture
  enum class Source { Texture, ColorArray };  // ColorArray: the material's colour array as a 1-row texture
  std::string name;
  Fallback fallback = Fallback::White;
  std::string presenceFlag;  // float uniform set to 1 when the material has the texture; may be empty
  Source source = Source::Texture;
};

// A float uniform that is 1 while the material has `keyword` enabled (and, when named, the
// texture `requiredTexture`), else 0.
struct ShaderKeywordSwitch {
  std::string keyword;
  std::string uniform;
  std::string requiredTexture;
};

struct ShaderInfo {
  std::string name;
  int renderQueue = 2000;  // < 2500 opaque, drawn first; >= 2500 blended, back to front
  ShaderBlend blend = ShaderBlend::Opaque;
  bool lit = true;         // the fragment body gets the engine's lighting functions
  std::vector<ShaderPropertyDefault> properties;
  std::vector<ShaderSampler> samplers;
  std::vector<ShaderKeywordSwitch> switches;
  std::string vertexSource;  // empty: the mesh vertex stage
  std::string fragmentSource;
  // The colour property the fragment body only multiplies with vColor (as "_Color" in Standard),
  // so that static batching may bake it into the vertex colours; empty: none.
  std::string tintProperty;

  // Set by the library: the registration order (stable draw sorting) and a count that grows
  // whenever the shader is registered again, so the renderer rebuilds its program.
  int order = 0;
  std::uint64_t revision = 0;
};

class ShaderLibrary {
 public:
  // Adds a shader, or replaces the one of the same name (logged). A shader without a name or a
  // fragment body is refused with an error line.
  static bool Register(ShaderInfo info);
  // Null for a shader name nobody registered. The pointer stays valid for the process.
  static const ShaderInfo* Find(std::string_view name);
  static const ShaderInfo& Default();  // the lit "Standard"
  static std::vector<std::string> Names();
};

}  // namespace eng
