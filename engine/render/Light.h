#pragma once
// A light. The renderer lights the scene with the brightest enabled directional light (the key
// light), shining along its object's forward axis.
#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/render/RenderRegistry.h"

namespace eng {

class Runtime;

class Light : public ComponentOf<Light> {
 public:
  enum class Type { Directional };

  Type type = Type::Directional;
  Color color{1.0f, 0.96f, 0.9f, 1.0f};
  float intensity = 1.0f;

  glm::vec3 direction() const;  // world direction the light travels
  bool IsShining() const;
  // The key light of the active and kept scenes, or null.
  static Light* FindKeyLight(Runtime& runtime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderSlot renderSlot_;
};

}  // namespace eng
