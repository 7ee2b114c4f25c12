#pragma once
// Lighting of the whole scene: ambient light in flat mode (one colour) or three-colour mode
// (sky above, equator at the horizon, ground below). One per runtime: RenderSettings::Of().
#include "engine/core/Mathf.h"

namespace eng {

class Runtime;

enum class AmbientMode { Flat, Trilight };

struct RenderSettings {
  AmbientMode ambientMode = AmbientMode::Trilight;
  Color ambientLight{0.55f, 0.55f, 0.6f, 1.0f};       // flat mode
  Color ambientSkyColor{0.85f, 0.85f, 0.9f, 1.0f};    // three-colour mode
  Color ambientEquatorColor{0.6f, 0.6f, 0.65f, 1.0f};
  Color ambientGroundColor{0.45f, 0.42f, 0.4f, 1.0f};
  float ambientIntensity = 1.0f;

  // Ambient colour reaching a surface facing `normal` (what the shaders compute).
  Color AmbientFor(const glm::vec3& normal) const;

  static RenderSettings& Of(Runtime& runtime);
  static RenderSettings& Current();  // of Runtime::Current()
};

}  // namespace eng
