#include "content/shaders/RingSurfaceShader.h"

#include "content/shaders/GameShaders.h"

namespace {
// Ring k covers squared distances [k/N, (k+1)/N) from the centre of the uv square, N being the
// colour array's length; colours are interpolated towards the next ring, exactly like the baked
// surface texture.
const char* kFragment = R"(
uniform vec4 _Color;
uniform sampler2D _ColorsArray;
void main() {
  vec2 p = vUv * 2.0 - 1.0;
  float t = clamp(dot(p, p), 0.0, 1.0);
  int n = max(textureSize(_ColorsArray, 0).x, 1);
  float x = t * float(n);
  int k = min(int(floor(x)), max(n - 2, 0));
  int k1 = min(k + 1, n - 1);
  vec4 c = mix(texelFetch(_ColorsArray, ivec2(k, 0), 0), texelFetch(_ColorsArray, ivec2(k1, 0), 0), fract(x));
  fragColor = vec4(c.rgb * _Color.rgb, 1.0);
}
)";
}  // namespace

eng::ShaderInfo RingSurfaceShader::Info() {
  eng::ShaderInfo s;
  s.name = std::string(game_shaders::kRingSurface);
  s.lit = false;
  s.properties = {{eng::ShaderPropertyDefault::Kind::Color, "_Color", 0.0f, eng::Color(1)}};
  s.samplers = {{"_ColorsArray", eng::ShaderSampler::Fallback::White, "", eng::ShaderSampler::Source::ColorArray}};
  s.fragmentSource = kFragment;
  return s;
}
