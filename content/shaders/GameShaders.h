#pragma once
// The game's own shaders, registered by name in the engine's shader library when the game's
// content is installed. A new procedure's shader gets its own file here and one line in
// RegisterGameShaders.
#include <memory>
#include <string_view>

namespace eng {
class Material;
}

namespace game_shaders {
// The colour layer drawn over a nail's base (material slot 1): "_Color", "_MainTex", "_Amount"
// (1 hides the colour, 0 shows it all), "_StencilAlpha" (coverage from the texture's alpha),
// "_Metalic", "_Smoothness", "_NormalMap".
inline constexpr std::string_view kNailColorLayer = "Nail/ColorLayer";
// The pouring surface: ring colours "_ColorsArray", ring index growing with the squared
// distance from the uv centre (the same mapping the baked surface texture uses).
inline constexpr std::string_view kRingSurface = "Fluid/Rings";
// A gradient along the nail ("_Gradient", along v) revealed from the tip by "_Reveal" (0..1) over
// the painted stripes ("_MainTex") on "_Color".
inline constexpr std::string_view kGradientReveal = "Reveal/Gradient";
// The free-painting nail: "_Color" (bare nail) under the premultiplied paint "_MainTex", with a wet
// coat ("_Smoothness", "_WetSmoothness", "_Wetness") where there is polish.
inline constexpr std::string_view kWetPolish = "Nail/WetPolish";
}  // namespace game_shaders

// Registers every shader above (again after a change; the same sources twice cost nothing).
void RegisterGameShaders();
// A material for one of the game's shaders, starting with its defaults; registers the shaders
// first when nobody has yet (models built on their own, by tools and tests).
std::shared_ptr<eng::Material> MakeGameMaterial(std::string_view shader);
