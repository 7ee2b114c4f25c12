/*
 * Computes ambient light from the settings, in three-colour mode by blending on the normal's
 * height.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Runtime.h"

namespace eng {

Color RenderSettings::AmbientFor(const glm::vec3& normal) const {
  Color c;
  if (ambientMode == AmbientMode::Flat) {
    c = ambientLight;
  } else {
    // A y of 0.25 gives three quarters equator and one quarter sky; -1 gives pure ground.
    float y = glm::clamp(normal.y, -1.0f, 1.0f);
    c = y >= 0.0f ? glm::mix(ambientEquatorColor, ambientSkyColor, y) : glm::mix(ambientEquatorColor, ambientGroundColor, -y);
  }
  return Color(glm::vec3(c) * ambientIntensity, 1.0f);
}

RenderSettings& RenderSettings::Of(Runtime& runtime) { return runtime.Singleton<RenderSettings>(); }
RenderSettings& RenderSettings::Current() { return Of(Runtime::Current()); }

}  // namespace eng
